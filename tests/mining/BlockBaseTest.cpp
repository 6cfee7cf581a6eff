/*
 * Tests how a block loses its parts as its health falls, and how it is switched off after being
 * destroyed. SetDestroy takes the remaining health as a fraction; once the block is destroyed,
 * Update runs down a delay, then deactivates it and calls the callback given to Init.
 */
#include <gtest/gtest.h>

#include "content/BlockData.h"
#include "mining/SimpleBlock.h"

namespace Brannok {
namespace {

// Asks for the parts in rising index order, so the result can be compared with a plain sorted
// list.
std::vector<int> BrokenParts(const SimpleBlock& block, int partCount) {
    std::vector<int> broken;
    for (int i = 0; i < partCount; ++i) {
        if (block.IsPartBroken(i)) {
            broken.push_back(i);
        }
    }
    return broken;
}

TEST(BlockBase, PartsBreakInOrderAsHealthFallsAndAllLeaveAtDestruction) {
    BlockData data;
    SimpleBlock block(data, 10);
    block.SetDestroy(1.0f, false);
    EXPECT_TRUE(BrokenParts(block, 10).empty());
    block.SetDestroy(0.75f, false);
    // A quarter of 10 parts is 2.5, rounded down to parts 0 and 1.
    EXPECT_EQ(BrokenParts(block, 10), (std::vector<int>{0, 1}));
    block.SetDestroy(0.7f, false);
    EXPECT_EQ(block.CurrentIndex(), 3);
    EXPECT_FALSE(block.IsDestroyed());
    block.SetDestroy(0.0f, true);
    EXPECT_EQ(BrokenParts(block, 10).size(), 10u);
    EXPECT_TRUE(block.IsDestroyed());
    EXPECT_FLOAT_EQ(block.TimeToDisable(), SimpleBlock::DISABLE_DELAY);
}

TEST(BlockBase, DestroyedObjectDisablesItselfAfterItsDelayAndResetLooksNew) {
    BlockData data;
    SimpleBlock block(data, 4);
    int disabled = 0;
    block.Init([&](BlockBase&) { ++disabled; });
    // Zero health destroys the block even with the second argument false.
    block.SetDestroy(0.0f, false);
    block.SetDestroy(0.9f, false); // ignored once destroyed
    block.Update(0.5f);
    EXPECT_TRUE(block.ActiveSelf());
    // The updates add up: still active after 0.5 s, switched off by 0.7 s.
    block.Update(0.2f);
    EXPECT_FALSE(block.ActiveSelf());
    EXPECT_EQ(disabled, 1);

    block.ResetObject();
    block.SetActive(true);
    EXPECT_FALSE(block.IsDestroyed());
    // -1 means that no switch-off is pending.
    EXPECT_FLOAT_EQ(block.TimeToDisable(), -1.0f);
    EXPECT_TRUE(BrokenParts(block, 4).empty());
}

TEST(BlockBase, DestroyObjectDisablesOnTheNextFrame) {
    BlockData data;
    SimpleBlock block(data, 4);
    int disabled = 0;
    block.Init([&](BlockBase&) { ++disabled; });
    block.DestroyObject();
    // A millisecond is enough, so this path does not wait for the usual delay.
    block.Update(0.001f);
    EXPECT_EQ(disabled, 1);
    EXPECT_FALSE(block.ActiveSelf());
}

} // namespace
} // namespace Brannok
