/*
 * Checks how the interface root answers keys, open panels and the launch cover. The fixture gives
 * each test a new harness, which SetUp initialises; key presses go through the runtime's real
 * input, and the results are read from the manager and its panels. After Escape closes a panel,
 * the tests let half a second pass before they ask whether it is closed.
 */
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Text.h"
#include "ui/UITestHarness.h"
#include "ui/navigation/UINavigationPanel.h"
#include "ui/panels/UIInfoPanel.h"
#include "ui/panels/UIQuitPanel.h"
#include "ui/panels/UISelectCountPanel.h"
#include "ui/tutorials/UITutorialTab.h"

namespace Brannok {
namespace {

class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override { h.Init(); }
    // The frame between down and up lets the interface see the key held, and the frame after lets
    // it see the release, so pressing the same key again counts as a new press.
    void Press(Engine::Key key) {
        h.game.runtime.GetInput().KeyDown(key);
        h.game.runtime.AdvanceFrames(1);
        h.game.runtime.GetInput().KeyUp(key);
        h.game.runtime.AdvanceFrames(1);
    }
    UI::NavigationButtonType Current() { return h.ui->NavigationPanel().CurrentSelectedNavigationButton; }
    void RevealBar() {
        h.Complete("inventory_tutorial"); // first, or the bar's tutorial would start it
        h.Complete("navigation_panel_tutorial");
        // SetUp initialised the interface before these tutorials were recorded as completed, so
        // the bar's tab is initialised again to take them in and show the bar. Until then the
        // digit keys do nothing.
        static_cast<UI::UITutorialTab*>(h.ui->NavigationPanel().Parent())->Init(*h.game.manager);
    }

    Testing::UITestHarness h;
};

TEST_F(UIManagerTest, FlyingItemLayersCountFromOne) {
    EXPECT_EQ(&h.ui->GetFlyingItemsParent(1), h.ui->Find("FlyingItems1"));
    EXPECT_EQ(&h.ui->GetFlyingItemsParent(3), h.ui->Find("FlyingItems3"));
    // The number is the one in the node's name, 1 to 3, not an index, so 0 must throw and not give
    // the first layer.
    EXPECT_THROW(h.ui->GetFlyingItemsParent(0), std::out_of_range);
    EXPECT_THROW(h.ui->GetFlyingItemsParent(4), std::out_of_range);
}

TEST_F(UIManagerTest, OverlayFollowsOpenPanelsAndChecksButNotExcludedPanels) {
    EXPECT_FALSE(h.ui->HaveOverlayPanel());
    h.ui->InfoPanel().Open("close", "close", "", nullptr, nullptr);
    EXPECT_TRUE(h.ui->HaveOverlayPanel());
    h.ui->InfoPanel().Hide();
    EXPECT_FALSE(h.ui->HaveOverlayPanel());

    // The false keeps this panel out of the overlay question even while it is open.
    auto& quiet = h.ui->AddPanel(std::make_unique<UI::UIPanelBase>("QuietPanel"), false);
    quiet.Open();
    EXPECT_FALSE(h.ui->HaveOverlayPanel());
    // A lookup by type also matches derived panels, so asking for the base type finds the info
    // panel before the QuietPanel added later.
    EXPECT_EQ(h.ui->Panel<UI::UIPanelBase>(), h.ui->Panel<UI::UIInfoPanel>()); // first added wins

    // The check is asked anew at each call, so changing the variable is enough to change the
    // answer.
    bool animationPlaying = true;
    h.ui->AddOverlayCheck([&] { return animationPlaying; });
    EXPECT_TRUE(h.ui->HaveOverlayPanel());
    animationPlaying = false;
    EXPECT_FALSE(h.ui->HaveOverlayPanel());
}

TEST_F(UIManagerTest, EscapeClosesOnlyTheTopmostPanel) {
    h.ui->InfoPanel().Open("close", "close", "", nullptr, nullptr);
    h.ui->OpenSelectCountPanel(1, 5, nullptr);
    EXPECT_EQ(h.ui->TopmostOpenPanel(), &h.ui->SelectCountPanel());
    Press(Engine::Key::Escape);
    h.game.runtime.Advance(0.5);
    EXPECT_FALSE(h.ui->SelectCountPanel().IsOpened());
    EXPECT_TRUE(h.ui->InfoPanel().IsOpened());
    // The first press must leave the info panel alone; only now that it is the topmost one does
    // Escape reach it.
    Press(Engine::Key::Escape);
    h.game.runtime.Advance(0.5);
    EXPECT_FALSE(h.ui->InfoPanel().IsOpened());
}

TEST_F(UIManagerTest, EscapeWithNothingOpenAsksBeforeQuitting) {
    UI::UIQuitPanel& question = h.ui->QuitPanel();
    // The quit request is kept by the Application and not by the harness, so it would carry over
    // between tests in one process. It is cleared here and again at the end.
    Engine::Application::ResetQuit();
    Press(Engine::Key::Escape);
    ASSERT_TRUE(question.IsOpened());
    EXPECT_TRUE(h.ui->HaveOverlayPanel());
    EXPECT_EQ(static_cast<Engine::Text*>(question.Find("Window/Question"))->GetText(), "Quit the game?");
    Press(Engine::Key::Escape); // Esc again keeps playing
    h.game.runtime.Advance(0.5);
    EXPECT_FALSE(question.IsOpened());
    // The third press opens the question again, this time to be answered with its button. Neither
    // way of staying may leave a quit request behind.
    Press(Engine::Key::Escape);
    question.KeepPlayingButton().onClick.Raise();
    h.game.runtime.Advance(0.5);
    EXPECT_FALSE(question.IsOpened());
    EXPECT_FALSE(Engine::Application::QuitRequested());

    // Over a playing tutorial too, and quitting makes the application's own quit request.
    ASSERT_TRUE(TutorialController::Ensure().StartTutorial("top_panel_tutorial"));
    Press(Engine::Key::Escape);
    ASSERT_TRUE(question.IsOpened());
    // The greater order puts the question above the tutorial, which would otherwise cover its
    // buttons. Both nodes need an order of their own, since both are dereferenced.
    EXPECT_GT(*question.Parent()->SortingOrder, *h.ui->Tutorials().SortingOrder);
    question.QuitButton().onClick.Raise();
    EXPECT_TRUE(Engine::Application::QuitRequested());
    Engine::Application::ResetQuit();
}

TEST_F(UIManagerTest, DigitKeysPickUnlockedScreensOnceTheBarIsShown) {
    Press(Engine::Key::Digit2);
    EXPECT_EQ(Current(), UI::NavigationButtonType::Cave); // the bar is still hidden

    RevealBar();
    Press(Engine::Key::Digit1);
    EXPECT_EQ(Current(), UI::NavigationButtonType::Cave); // the shop is locked
    Press(Engine::Key::Digit2);
    EXPECT_EQ(Current(), UI::NavigationButtonType::Inventory);
    EXPECT_EQ(h.ui->CurrentPanel(), h.ui->InventoryScreen());

    h.ui->InfoPanel().Open("close", "close", "", nullptr, nullptr);
    Press(Engine::Key::Digit3);
    EXPECT_EQ(Current(), UI::NavigationButtonType::Inventory); // not over a pop-up
}

TEST_F(UIManagerTest, SpaceTapsTheBlockOncePerPressOnTheCaveScreenOnly) {
    int taps = 0;
    h.ui->SetBlockTapHook([&] { ++taps; });
    h.game.runtime.GetInput().KeyDown(Engine::Key::Space);
    h.game.runtime.AdvanceFrames(5); // held: still one tap
    h.game.runtime.GetInput().KeyUp(Engine::Key::Space);
    h.game.runtime.AdvanceFrames(1);
    EXPECT_EQ(taps, 1);

    // The bar has to be shown first: without it Digit2 would leave the cave screen open, and Space
    // would count a second tap.
    RevealBar();
    Press(Engine::Key::Digit2);
    Press(Engine::Key::Space);
    EXPECT_EQ(taps, 1);
}

TEST_F(UIManagerTest, ShowGameClearsTheLaunchCover) {
    EXPECT_TRUE(h.ui->LaunchGameFade().ActiveSelf());
    h.ui->ShowGame();
    // The cover is still there at 1.0 s and gone at 1.6 s, so the fade must end between the two.
    h.game.runtime.Advance(1.0);
    EXPECT_TRUE(h.ui->LaunchGameFade().ActiveSelf());
    h.game.runtime.Advance(0.6);
    EXPECT_FALSE(h.ui->LaunchGameFade().ActiveSelf());
}

} // namespace
} // namespace Brannok
