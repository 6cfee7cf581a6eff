/*
 * Tests the navigation bar: which buttons are locked, how completing a tutorial frees its button,
 * and how selecting a button switches the current screen and animates the icons. Each test starts
 * from a fresh harness on the cave screen. Clicks are sent either as pointer events, which a
 * locked button has to ignore, or by raising onClick directly on a button already unlocked. Time
 * is advanced only where an animation is being observed.
 */
#include "ui/navigation/UINavigationPanel.h"

#include <gtest/gtest.h>

#include "platform/engine/PointerEvent.h"
#include "ui/UITestHarness.h"

namespace Brannok::UI {
namespace {

class UINavigationPanelTest : public ::testing::Test {
protected:
    void SetUp() override { h.Init(); }
    UINavigationPanel& Bar() { return h.ui->NavigationPanel(); }
    UINavigationButton& ButtonOf(NavigationButtonType type) { return Bar().Button(type); }
    // A press and release over the button, as the pointer delivers them.
    void Click(UINavigationButton& button) {
        button.OnPointerDown({});
        // The click arrives while the button is still held down, and the release comes last.
        button.OnPointerClick({});
        button.OnPointerUp({});
    }

    Testing::UITestHarness h;
};

TEST_F(UINavigationPanelTest, StartsOnTheCaveScreenWithEveryOtherButtonLocked) {
    EXPECT_EQ(Bar().CurrentSelectedNavigationButton, NavigationButtonType::Cave);
    EXPECT_EQ(h.ui->CurrentPanel(), h.ui->CaveScreen());
    EXPECT_TRUE(h.ui->CaveScreen()->ActiveSelf());
    for (auto type : {NavigationButtonType::Shop, NavigationButtonType::Inventory,
                      NavigationButtonType::Upgrades, NavigationButtonType::Rebirth}) {
        EXPECT_TRUE(ButtonOf(type).IsLocked()) << static_cast<int>(type);
        EXPECT_TRUE(ButtonOf(type).LockedOverlay().ActiveSelf());
        EXPECT_FALSE(ButtonOf(type).Interactable());
    }
    EXPECT_FALSE(ButtonOf(NavigationButtonType::Cave).IsLocked());
    EXPECT_FALSE(ButtonOf(NavigationButtonType::Cave).LockedOverlay().ActiveSelf());
}

TEST_F(UINavigationPanelTest, LockedButtonIgnoresClicksUntilItsTutorialCompletes) {
    Click(ButtonOf(NavigationButtonType::Shop));
    EXPECT_EQ(Bar().CurrentSelectedNavigationButton, NavigationButtonType::Cave);

    h.Complete("upgrades_tutorial"); // any completion re-checks every button
    EXPECT_TRUE(ButtonOf(NavigationButtonType::Shop).IsLocked());
    EXPECT_FALSE(ButtonOf(NavigationButtonType::Upgrades).IsLocked());

    h.Complete("shop_tutorial");
    EXPECT_FALSE(ButtonOf(NavigationButtonType::Shop).LockedOverlay().ActiveSelf());
    EXPECT_TRUE(ButtonOf(NavigationButtonType::Shop).Interactable());
    Click(ButtonOf(NavigationButtonType::Shop));
    EXPECT_EQ(Bar().CurrentSelectedNavigationButton, NavigationButtonType::Shop);
    EXPECT_EQ(h.ui->CurrentPanel(), h.ui->ShopScreen());
}

TEST_F(UINavigationPanelTest, ClickShowsTheScreenWithSoundAndASecondClickDoesNothing) {
    h.Complete("inventory_tutorial");
    // Cleared after the tutorial so that the count starts at zero and the first press makes it
    // exactly 1.
    h.sounds.clear();
    UINavigationButton& inventory = ButtonOf(NavigationButtonType::Inventory);
    inventory.onClick.Raise();
    EXPECT_EQ(Bar().CurrentSelectedNavigationButton, NavigationButtonType::Inventory);
    EXPECT_EQ(h.ui->CurrentPanel(), h.ui->InventoryScreen());
    EXPECT_TRUE(h.ui->InventoryScreen()->ActiveSelf());
    EXPECT_FALSE(h.ui->CaveScreen()->ActiveSelf());
    EXPECT_EQ(h.sounds.size(), 1u);

    // Pressing the current button again must change nothing: a second sound would raise the count
    // to 2.
    inventory.onClick.Raise();
    EXPECT_EQ(h.sounds.size(), 1u);
    EXPECT_EQ(h.ui->CurrentPanel(), h.ui->InventoryScreen());
}

TEST_F(UINavigationPanelTest, SelectionAnimatesTheIconAndInstantSelectionJumps) {
    h.Complete("rebirth_tutorial");
    UINavigationButton& rebirth = ButtonOf(NavigationButtonType::Rebirth);
    UINavigationButton& cave = ButtonOf(NavigationButtonType::Cave);
    // Taken from the selected cave button, so the test doesn't depend on the actual size of an
    // active icon.
    const float activeScale = cave.Icon().Scale.x;
    EXPECT_GT(activeScale, 1.0f); // the cave button was selected without animation at Init

    rebirth.onClick.Raise();
    h.game.runtime.AdvanceFrames(3);
    // Three frames in, the icon must be strictly between its rest scale of 1 and the active scale;
    // a jump to either end would fail.
    EXPECT_GT(rebirth.Icon().Scale.x, 1.0f);
    EXPECT_LT(rebirth.Icon().Scale.x, activeScale);
    // A whole transition on top of the three frames leaves both icons at their final scale.
    h.game.runtime.Advance(UINavigationButton::_transitionTime);
    EXPECT_FLOAT_EQ(rebirth.Icon().Scale.x, activeScale);
    EXPECT_FLOAT_EQ(cave.Icon().Scale.x, 1.0f);

    Bar().SelectButton(NavigationButtonType::Cave);
    // No time passes after SelectButton, so the scale must already be final.
    EXPECT_FLOAT_EQ(cave.Icon().Scale.x, activeScale);
    EXPECT_EQ(h.ui->CurrentPanel(), h.ui->CaveScreen());
}

TEST_F(UINavigationPanelTest, InventoryShakeEndsAtRestAndShowingResetsIt) {
    Bar().InventoryButtonShake();
    h.game.runtime.AdvanceFrames(2);
    Bar().InventoryButtonShake(); // a second shake completes the first one before starting
    h.game.runtime.Advance(0.2);
    EXPECT_FLOAT_EQ(Bar().InventoryIcon().Scale.x, 1.0f);

    Bar().InventoryButtonShake();
    h.game.runtime.AdvanceFrames(2);
    // Hides the bar in the middle of a shake. Showing it again must put the icon back to scale 1
    // without a frame passing.
    Bar().SetActive(false);
    Bar().SetActive(true);
    EXPECT_FLOAT_EQ(Bar().InventoryIcon().Scale.x, 1.0f);
}

} // namespace
} // namespace Brannok::UI
