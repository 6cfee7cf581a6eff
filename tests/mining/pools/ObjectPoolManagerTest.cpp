/*
 * Tests pools of reusable scene objects and what they do when full: PoolReuse::Skip hands out
 * nothing, PoolReuse::ReuseOldest restarts the object in use longest. Objects are created on
 * demand up to a maximum, go back to a queue when deactivated, and leave it in the order they were
 * freed. Each test drives one pool through the Pools helper and reads its counters and its in-use
 * list.
 */
#include "mining/pools/ObjectPoolManager.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "mining/pools/PoolObject.h"
#include "platform/engine/Runtime.h"

namespace Brannok {
namespace {

// A pooled object that counts the plays it started (each activation in the tree is one).
class CountingObject : public PoolObject {
public:
    CountingObject() : PoolObject("Counting") {}
    void OnShown() override { ++plays; }
    int plays = 0;
};

// Sets up a runtime with one manager and one pool. The manager is placed under the runtime's root
// because an object counts a play only when it becomes active inside the tree.
struct Pools {
    explicit Pools(int maxCount, PoolReuse whenFull) {
        manager = &runtime.Root().Add<ObjectPoolManager>();
        manager->AddPool(std::make_unique<ObjectPool>(
            PoolName::CriticalDamageVFX, [] { return std::make_unique<CountingObject>(); }, maxCount,
            whenFull));
    }
    CountingObject* Take(bool active = true) {
        return manager->GetObjectAs<CountingObject>(PoolName::CriticalDamageVFX, active);
    }
    const ObjectPool& Pool() const { return *manager->FindPool(PoolName::CriticalDamageVFX); }

    Engine::Runtime runtime{true};
    // Points to the node created under the runtime's root; the runtime owns it.
    ObjectPoolManager* manager = nullptr;
};

TEST(ObjectPoolManager, AFullSkippingPoolHandsOutNothingUntilAnObjectComesBack) {
    Pools pools(2, PoolReuse::Skip);
    CountingObject* a = pools.Take();
    CountingObject* b = pools.Take();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(pools.Take(), nullptr);

    b->Deactivate();
    b->Deactivate(); // a second deactivation does not put it in the queue twice
    EXPECT_EQ(pools.Pool().FreeCount(), 1);
    EXPECT_EQ(pools.Take(), b);
    EXPECT_TRUE(b->ActiveSelf());
    // One play from its creation and one from being handed out again.
    EXPECT_EQ(b->plays, 2);
    EXPECT_EQ(pools.Take(), nullptr);
    EXPECT_EQ(pools.Pool().CreatedCount(), 2);
}

TEST(ObjectPoolManager, FreedObjectsAreHandedOutOldestFreedFirst) {
    Pools pools(3, PoolReuse::Skip);
    std::vector<CountingObject*> taken = {pools.Take(), pools.Take(), pools.Take()};
    taken[2]->Deactivate();
    taken[0]->Deactivate();
    EXPECT_EQ(pools.Take(), taken[2]);
    EXPECT_EQ(pools.Take(), taken[0]);
    // taken[1] was never freed and stays in front; the others follow in the order they were taken
    // again.
    EXPECT_EQ(pools.Pool().InUse(), (std::vector<PoolObject*>{taken[1], taken[2], taken[0]}));
}

TEST(ObjectPoolManager, AFullReusingPoolRestartsTheObjectInUseLongest) {
    Pools pools(2, PoolReuse::ReuseOldest);
    CountingObject* a = pools.Take();
    CountingObject* b = pools.Take();
    CountingObject* again = pools.Take();
    EXPECT_EQ(again, a);
    EXPECT_EQ(a->plays, 2); // put back and played anew
    // Restarting moves the object to the back, so b is now the oldest and comes next.
    EXPECT_EQ(pools.Pool().InUse(), (std::vector<PoolObject*>{b, a}));
    EXPECT_EQ(pools.Take(), b);
    EXPECT_EQ(pools.Pool().CreatedCount(), 2);
}

TEST(ObjectPoolManager, PoolsNeverGrowPastTheirMaximum) {
    Pools pools(4, PoolReuse::ReuseOldest);
    for (int i = 0; i < 200; ++i) {
        CountingObject* object = pools.Take();
        ASSERT_NE(object, nullptr);
        // Freeing every third object mixes both ways of getting one: from the free queue and by
        // taking back an active object.
        if (i % 3 == 0) {
            object->Deactivate();
        }
    }
    EXPECT_EQ(pools.Pool().CreatedCount(), 4);
    // The child count shows that no surplus objects were left in the tree either.
    EXPECT_EQ(pools.manager->Children().size(), 4u);
}

TEST(ObjectPoolManager, NewObjectsKeepTheirTemplatesStateAndFreeOnesTakeTheFlag) {
    Pools pools(2, PoolReuse::Skip);
    CountingObject* fresh = pools.Take(false);
    EXPECT_TRUE(fresh->ActiveSelf()); // authored active: a first instance plays at once
    fresh->Deactivate();
    // A freed object is switched to the flag passed in, whereas the new one above ignored it.
    EXPECT_EQ(pools.Take(false), fresh);
    EXPECT_FALSE(fresh->ActiveSelf());
    EXPECT_EQ(pools.manager->GetObject(PoolName::DynamiteVFX, true), nullptr); // no such pool
}

TEST(ObjectPoolManager, ResetAllObjectsPutsEveryObjectBackUnderTheManager) {
    Pools pools(2, PoolReuse::Skip);
    auto& layer = pools.runtime.Root().Add<Engine::Node>("Layer");
    CountingObject* moved = pools.Take();
    CountingObject* stayed = pools.Take();
    // RemoveChild gives up ownership and AddChild takes it over, so the object now sits outside
    // its manager while still in use.
    layer.AddChild(pools.manager->RemoveChild(*moved));

    pools.manager->ResetAllObjects(PoolName::CriticalDamageVFX);
    EXPECT_EQ(moved->Parent(), pools.manager);
    EXPECT_FALSE(moved->ActiveSelf());
    EXPECT_FALSE(stayed->ActiveSelf());
    // Both the moved object and the one that stayed count as free again.
    EXPECT_EQ(pools.Pool().FreeCount(), 2);
    EXPECT_TRUE(layer.Children().empty());
}

} // namespace
} // namespace Brannok
