/*
 * Tests the pools that hand out block objects, with a separate pool for each pair of cave id and
 * block id. GetBlockData returns a freed object if there is one, builds a new one through the
 * factory under the shared parent node, or takes back the oldest active one once the maximum is
 * reached. A destroyed object returns to its pool when it disables itself during Update. The last
 * two tests use BlockPool directly.
 */
#include "mining/pools/CavePoolManager.h"

#include <gtest/gtest.h>

#include "content/BlockData.h"
#include "mining/BlockFactory.h"
#include "mining/SimpleBlock.h"
#include "platform/engine/Log.h"

namespace Brannok {
namespace {

// A kind registered by name, to tell registered kinds from the simple fallback.
class MarkedBlock : public SimpleBlock {
public:
    explicit MarkedBlock(const BlockData& data) : SimpleBlock(data, 2) {}
};

class CavePoolManagerTest : public ::testing::Test {
protected:
    CavePoolManagerTest() {
        stone.Id = "B001";
        stone.BlockTemplate = "Marked";
        sand.Id = "B002";
        sand.BlockTemplate = "Unknown";
        // Only the stone's kind is registered; the sand's stays unknown on purpose. Registering
        // after pools was built is fine, as the factory is asked when an object is first needed.
        factory.Register("Marked", [](const BlockData& data) { return std::make_unique<MarkedBlock>(data); });
    }

    Engine::Node parent{"Blocks"};
    BlockFactory factory;
    BlockData stone;
    BlockData sand;
    // Built from parent and factory, so it must be declared after them: members are constructed in
    // this order and destroyed in reverse.
    CavePoolManager pools{parent, 4, factory};
};

TEST_F(CavePoolManagerTest, AtMostFourObjectsPerCaveAndBlockTypeAndTheOldestIsReused) {
    std::vector<BlockBase*> taken;
    for (int i = 0; i < 4; ++i) {
        taken.push_back(pools.GetBlockData("C001", stone));
    }
    EXPECT_EQ(parent.Children().size(), 4u);
    // Damages the oldest object, so that the index of 0 below proves it was reset on reuse.
    taken[0]->SetDestroy(0.5f, false);
    BlockBase* reused = pools.GetBlockData("C001", stone);
    EXPECT_EQ(reused, taken[0]);
    EXPECT_EQ(reused->CurrentIndex(), 0);
    EXPECT_EQ(parent.Children().size(), 4u);
    const auto& active = pools.FindCavePool("C001")->FindBlockPool("B001")->ActiveBlocks();
    // The reused object moves to the end of the list, which makes taken[1] the next to be taken
    // back.
    EXPECT_EQ(active, (std::vector<BlockBase*>{taken[1], taken[2], taken[3], taken[0]}));

    pools.GetBlockData("C002", stone);
    pools.GetBlockData("C001", sand);
    // Another cave and another block type each open their own pool: 4 + 1 + 1 = 6.
    EXPECT_EQ(parent.Children().size(), 6u);
}

TEST_F(CavePoolManagerTest, DisabledObjectsGoBackAndAreHandedOutResetAndActive) {
    BlockBase* first = pools.GetBlockData("C001", stone);
    first->SetDestroy(0.0f, false);
    // One second is past the disabling delay, so this single update sends the object back.
    first->Update(1.0f);
    BlockPool& pool = *pools.FindCavePool("C001")->FindBlockPool("B001");
    EXPECT_EQ(pool.AvailableCount(), 1);
    EXPECT_TRUE(pool.ActiveBlocks().empty());
    BlockBase* again = pools.GetBlockData("C001", stone);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_FALSE(again->IsDestroyed());
    EXPECT_EQ(pool.AvailableCount(), 0);
}

TEST_F(CavePoolManagerTest, KindsComeFromTheFactoryAndUnknownKindsFallBackToSimpleBlocksWithOneWarning) {
    Engine::LogCapture log;
    EXPECT_NE(dynamic_cast<MarkedBlock*>(pools.GetBlockData("C001", stone)), nullptr);
    BlockBase* fallback = pools.GetBlockData("C001", sand);
    EXPECT_EQ(dynamic_cast<MarkedBlock*>(fallback), nullptr);
    EXPECT_NE(dynamic_cast<SimpleBlock*>(fallback), nullptr);
    // A second cave means a second pool, yet the warning is not repeated.
    pools.GetBlockData("C002", sand);
    EXPECT_EQ(
        log.Count("Block kind \"Unknown\" of block B002 is not registered; drawing it as a simple block"), 1);
}

TEST(BlockPool, ObjectsOutlivingTheirPoolNoLongerCallIt) {
    Engine::Node parent{"Blocks"};
    BlockFactory factory;
    BlockData block;
    BlockBase* taken = nullptr;
    {
        BlockPool pool(parent, 1, factory);
        // The object hangs under parent, so it survives the end of the pool's scope.
        taken = pool.GetBlockTemplate(block);
    }
    taken->DestroyObject();
    taken->Update(0.1f); // would reach the destroyed pool without the reset callback
    EXPECT_FALSE(taken->ActiveSelf());
}

TEST(BlockPool, ZeroMaximumGivesNothing) {
    Engine::Node parent{"Blocks"};
    BlockFactory factory;
    BlockData block;
    BlockPool pool(parent, 0, factory);
    // With a maximum of 0 there is neither room for a new object nor an old one to reuse, so
    // callers have to expect null.
    EXPECT_EQ(pool.GetBlockTemplate(block), nullptr);
}

} // namespace
} // namespace Brannok
