/*
 * Checks that the first node to wake stays the registered instance, that a later one destroys
 * itself, and that lookup also works without registration and returns null once the node is gone.
 */
#include "core/Singleton.h"

#include <gtest/gtest.h>

#include "platform/engine/Runtime.h"

namespace Brannok {
namespace {

class Manager : public Engine::Node, public Singleton<Manager> {
public:
    Manager() : Engine::Node("Manager") {}
};

TEST(SingletonTest, SecondInstanceRemovesItselfAndFirstStaysRegistered) {
    Engine::Runtime runtime(true);
    Manager& first = runtime.Root().Add<Manager>();
    // Awake is called by hand so that the order of registration is fixed.
    first.Awake();
    Manager& second = runtime.Root().Add<Manager>();
    second.Awake();
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_FALSE(first.IsDestroyed());
    EXPECT_EQ(Manager::Instance(), &first);
    // The second node is already marked destroyed; the child count is checked after a frame has
    // passed.
    runtime.AdvanceFrames(1);
    EXPECT_EQ(runtime.Root().Children().size(), 1u);
    EXPECT_EQ(Manager::Instance(), &first);
}

TEST(SingletonTest, InstanceFindsAnUnregisteredObjectInTheTreeAndForgetsADestroyedOne) {
    Engine::Runtime runtime(true);
    EXPECT_EQ(Manager::Instance(), nullptr);
    Engine::Node& holder = runtime.Root().Add<Engine::Node>("Holder");
    Manager& manager = holder.Add<Manager>();
    EXPECT_EQ(Manager::Instance(), &manager);
    holder.ClearChildren();
    EXPECT_EQ(Manager::Instance(), nullptr);
}

} // namespace
} // namespace Brannok
