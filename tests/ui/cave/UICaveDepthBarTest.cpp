#include "ui/cave/UICaveDepthBar.h"

#include <gtest/gtest.h>

#include "core/CaveState.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/tween/TweenManager.h"
#include "ui/cave/UIDepthBarLine.h"

namespace Brannok {
namespace {

using UI::UICaveDepthBar;

// A bar on its own, reading a cave state the test controls; prizes every 5 metres.
class UICaveDepthBarTest : public ::testing::Test {
protected:
    UICaveDepthBarTest() : bar({680, 46}) {
        cave.MaxDepth = 15;
        bar.Bind([this] { return &cave; }, 5);
    }
    ~UICaveDepthBarTest() override { Tween::TweenManager::Current().KillAll(); }

    struct Look {
        int value;
        bool prize;
        bool deepest;
    };
    Look Slot(int slot) const {
        const UI::UIDepthBarLine& line = bar.LineAtSlot(slot);
        return {line.Value(), line.Icon().ActiveSelf(), line.MaxObj().ActiveSelf()};
    }

    CaveState cave;
    UICaveDepthBar bar;
};

TEST_F(UICaveDepthBarTest, DepthTwelveShowsSevenToSeventeenWithTheDeepestMarked) {
    bar.SetDepth(12);
    EXPECT_EQ(bar.DepthText().GetText(), "12"); // a bar not initialised has no unit text to show
    ASSERT_EQ(UICaveDepthBar::LINE_COUNT, 11);
    for (int slot = 0; slot < 11; ++slot) {
        SCOPED_TRACE(slot);
        const Look look = Slot(slot);
        EXPECT_EQ(look.value, 7 + slot);
        EXPECT_EQ(look.deepest, look.value == 15);
        EXPECT_FALSE(look.prize); // 15 is the deepest depth, 10 is behind: no prize in view
    }
    // The line objects are the strip rotated by 12 mod 5 = 2, so the centre is line 7.
    EXPECT_EQ(bar.CenterIndex(), 7);
    EXPECT_EQ(&bar.LineAtSlot(5), bar.AllLines()[7]);
    EXPECT_EQ(bar.LineAtSlot(8).Line().GetColor(), UICaveDepthBar::MAX_LINE);
    EXPECT_EQ(bar.LineAtSlot(10).Line().GetColor(), UICaveDepthBar::DEFAULT_LINE);
}

TEST_F(UICaveDepthBarTest, PrizeScrollsInAtTwenty) {
    bar.SetDepth(12);
    for (int i = 0; i < 3; ++i) {
        bar.MoveLine();
    }
    EXPECT_EQ(bar.CurrentDepth(), 15);
    const Look right = Slot(10);
    EXPECT_EQ(right.value, 20);
    EXPECT_TRUE(right.prize);
    EXPECT_EQ(bar.LineAtSlot(10).Line().GetColor(), UICaveDepthBar::PRIZE_LINE);
    // Every slot still shows consecutive depths after scrolling.
    for (int slot = 0; slot < 11; ++slot) {
        EXPECT_EQ(Slot(slot).value, 10 + slot);
    }
}

TEST_F(UICaveDepthBarTest, PrizesAheadShowOnlyBeyondTheDeepestDepth) {
    cave.MaxDepth = 0;
    bar.SetDepth(3);
    // Slots show -2..8: 5 is ahead and beyond the deepest depth, 0 is neither.
    for (int slot = 0; slot < 11; ++slot) {
        const Look look = Slot(slot);
        EXPECT_EQ(look.prize, look.value == 5) << look.value;
        EXPECT_FALSE(look.deepest);
    }
}

TEST_F(UICaveDepthBarTest, StripLinesStandInOrderOfTheirSlots) {
    bar.SetDepth(12);
    bar.MoveLine();
    for (int slot = 1; slot < 11; ++slot) {
        EXPECT_GT(bar.LineAtSlot(slot).AnchoredPosition.x, bar.LineAtSlot(slot - 1).AnchoredPosition.x);
    }
}

} // namespace
} // namespace Brannok
