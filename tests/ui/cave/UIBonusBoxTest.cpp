/*
 * Checks the bonus box of a cave screen built in the UI test harness: where it may appear, when it
 * appears and what a tap on it pays. The fixture registers the screen before it initialises the
 * harness, and from then on time moves when a test calls Seconds. What a tap paid is read from the
 * player's resource stacks in the game state.
 */
#include "ui/gifts/UIBonusBox.h"

#include <gtest/gtest.h>

#include "ui/UITestHarness.h"
#include "ui/cave/CaveScreenSetup.h"
#include "ui/cave/UIBlockTapArea.h"
#include "ui/cave/UICaveScreen.h"
#include "ui/caves/TestCaveActions.h"

namespace Brannok {
namespace {

class UIBonusBoxTest : public ::testing::Test {
protected:
    UIBonusBoxTest() : actions(*harness.game.manager) {
        screen = &UI::CaveScreenSetup::Register(*harness.ui, actions);
        harness.Init();
        // Equal bounds leave no spread in the waiting time, so a step of 301 seconds is far more
        // than one wait.
        screen->_timeToShowBonusBoxMin = screen->_timeToShowBonusBoxMax = 1;
    }
    PlayerState& player() const { return harness.game.manager->GameState().PlayerState; }
    void Seconds(float seconds) { harness.game.runtime.Advance(seconds); }

    Testing::UITestHarness harness;
    Testing::TestCaveActions actions;
    UI::UICaveScreen* screen = nullptr;
};

TEST_F(UIBonusBoxTest, NeverCoversTheBlocksTapArea) {
    const Engine::Vec2 half{UI::UIBonusBox::SIZE / 2, UI::UIBonusBox::SIZE / 2};
    const UI::UIBlockTapArea& area = screen->BlockImage();
    const Engine::Rect tapArea{area.AnchoredPosition.x - area.Size.x / 2,
                               area.AnchoredPosition.y - area.Size.y / 2, area.Size.x, area.Size.y};
    // Many spots are asked for, since a single one could miss the tap area by luck.
    for (int i = 0; i < 500; ++i) {
        const Engine::Vec2 spot = screen->BonusBoxPosition();
        const Engine::Rect box{spot.x - half.x, spot.y - half.y, 2 * half.x, 2 * half.y};
        // Strict comparisons let the box touch the edge of the tap area without counting as an
        // overlap.
        const bool overlaps = box.x < tapArea.x + tapArea.width && tapArea.x < box.x + box.width &&
                              box.y < tapArea.y + tapArea.height && tapArea.y < box.y + box.height;
        ASSERT_FALSE(overlaps) << spot.x << ", " << spot.y;
    }
}

TEST_F(UIBonusBoxTest, ShowsOnlyAfterTheCaveUpgradeTutorialAndPaysOnceWhenTapped) {
    UI::UIBonusBox& box = screen->BonusBox();
    Seconds(301);
    EXPECT_FALSE(box.ActiveSelf());
    harness.Complete("cave_upgrade_tutorial");
    Seconds(301);
    ASSERT_TRUE(box.ActiveSelf()) << "with one-second intervals a box is always showing";
    box.onClick.Raise();
    // The sum over all stacks stands for the payout, so the player must hold no resources before
    // the tap.
    int resources = 0;
    for (const ResourceItemState& stack : player().ResourceItems) {
        resources += stack.Count;
    }
    EXPECT_GE(resources, harness.game.manager->Content().Scene().BonusBoxMinResourceCount);
    EXPECT_LE(resources, harness.game.manager->Content().Scene().BonusBoxMaxResourceCount);
    box.onClick.Raise();
    int again = 0;
    for (const ResourceItemState& stack : player().ResourceItems) {
        again += stack.Count;
    }
    EXPECT_EQ(again, resources) << "a tapped box pays nothing more";
}

} // namespace
} // namespace Brannok
