#include "ui/tutorials/SpotlightTutorial.h"

#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Text.h"
#include "ui/UITestHarness.h"
#include "ui/cave/CaveScreenSetup.h"
#include "ui/cave/UICaveScreen.h"
#include "ui/caves/TestCaveActions.h"
#include "ui/caves/UICaveSelectionPanel.h"
#include "ui/caves/UICaveTab.h"
#include "ui/navigation/UINavigationPanel.h"
#include "ui/tutorials/UITutorialTab.h"
#include "ui/upgrades/UIUpgradesScreen.h"

namespace Brannok {
namespace {

using Engine::Rect;

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect Clip(const Rect& r, const Rect& to) {
    const float left = std::max(r.x, to.x), bottom = std::max(r.y, to.y);
    const float right = std::min(r.x + r.width, to.x + to.width);
    const float top = std::min(r.y + r.height, to.y + to.height);
    return {left, bottom, right - left, top - bottom};
}

// A new game with the real cave and upgrades screens, the navigation bar already revealed and the launch
// cover gone, so taps reach the game.
class SpotlightTutorialTest : public ::testing::Test {
protected:
    SpotlightTutorialTest() : actions(*h.game.manager) {
        cave = &UI::CaveScreenSetup::Register(*h.ui, actions);
        UI::UIUpgradesScreen::Register(*h.ui, nullptr);
        h.Init();
        // The navigation bar and the inventory were introduced (the inventory would start next otherwise).
        auto& done = h.game.manager->GameState().PlayerState.CompletedTutorialsIds;
        done.push_back("navigation_panel_tutorial");
        done.push_back("inventory_tutorial");
        auto& bar = static_cast<UI::UITutorialTab&>(*h.ui->NavigationPanel().Parent());
        bar.AnchoredPosition = bar.DefaultPos();
        h.ui->ShowGame();
        h.game.runtime.Advance(UIManager::LAUNCH_FADE_TIME + 0.1);
    }

    TutorialController& Controller() { return TutorialController::Ensure(); }
    UI::SpotlightTutorial& Playing() {
        return dynamic_cast<UI::SpotlightTutorial&>(*Controller().CurrentTutorial());
    }
    bool Recorded(const std::string& id) {
        const auto& ids = h.game.manager->GameState().PlayerState.CompletedTutorialsIds;
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    void Tap(Engine::Vec2 at) {
        Engine::Input& input = h.game.runtime.GetInput();
        input.PointerDown(0, at);
        h.game.runtime.AdvanceFrames(1);
        input.PointerUp(0, at);
        h.game.runtime.AdvanceFrames(1);
    }
    // Plays on until bubble k of the running tutorial has grown in (at most a few seconds).
    void WaitForBubble(int k) {
        for (int frame = 0; frame < 400; ++frame) {
            const Engine::Node& bubble = Playing().Bubble(k);
            if (bubble.ActiveSelf() && bubble.Scale.x >= 0.999f) {
                h.game.runtime.Advance(0.6); // a tap counts from half a second on
                return;
            }
            h.game.runtime.AdvanceFrames(1);
        }
        FAIL() << "bubble " << k << " never showed";
    }
    // Bubble k is shown: the spotlight frames the target, the bubble stays on the canvas, leaves the
    // target in sight and reads at 30 canvas units or more.
    void ExpectFramedAndInSight(int k, const Engine::Node& target, const std::string& step) {
        WaitForBubble(k);
        UI::SpotlightTutorial& tutorial = Playing();
        const Rect canvas = Engine::Node::CANVAS_RECT;
        const Rect framable{canvas.x + 8, canvas.y + 8, canvas.width - 16, canvas.height - 16};
        const Rect bubble = tutorial.Bubble(k).WorldRect();
        EXPECT_TRUE(Inside(Clip(target.WorldRect(), framable), tutorial.Highlight().WorldRect())) << step;
        EXPECT_TRUE(Inside(bubble, canvas)) << step;
        EXPECT_FALSE(Overlap(bubble, target.WorldRect())) << step;
        EXPECT_GE(tutorial.BubbleText(k).FontSize(), 30) << step;
        EXPECT_FALSE(tutorial.BubbleText(k).PlainText().empty()) << step;
    }
    void TapBubble(int k) { Tap(Playing().Bubble(k).WorldRect().Center()); }
    // Starts the level-up tutorial with the experience for the next level, and plays it up to the cave
    // list's first bubble.
    void PlayCaveUpgradeToTheCaveList() {
        h.game.manager->AddExperience(actions.GetExperienceCountToNextLevel());
        ASSERT_TRUE(Controller().StartTutorial("cave_upgrade_tutorial"));
        ExpectFramedAndInSight(0, cave->UpCaveButton(), "level-up button");
        TapBubble(0);
        ExpectFramedAndInSight(1, cave->CavesButton(), "caves button, slid in");
        Tap(cave->CavesButton().WorldRect().Center());
        ASSERT_TRUE(h.ui->Panel<UI::UICaveSelectionPanel>()->IsOpened());
        ExpectFramedAndInSight(2, *h.ui->Panel<UI::UICaveSelectionPanel>()->CaveTabs().front(), "first cave");
    }

    Testing::UITestHarness h;
    Testing::TestCaveActions actions;
    UI::UICaveScreen* cave = nullptr;
};

TEST_F(SpotlightTutorialTest, TheLevelUpTutorialFramesEachElementWhereItEndsAndNeverCoversIt) {
    auto& cavesTab = static_cast<UI::UITutorialTab&>(*cave->CavesButton().Parent());
    EXPECT_NE(cavesTab.AnchoredPosition, cavesTab.DefaultPos()); // off screen until its tutorial
    PlayCaveUpgradeToTheCaveList();
    UI::UICaveSelectionPanel& list = *h.ui->Panel<UI::UICaveSelectionPanel>();
    Tap(cave->UpCaveButton().WorldRect().Center()); // outside the spotlight: the dimmed screen takes it
    EXPECT_EQ(h.game.manager->GameState().PlayerState.CaveLevel, 1);
    TapBubble(2);
    ExpectFramedAndInSight(3, list.UnlockTab(), "next cave");
    TapBubble(3);
    h.game.runtime.Advance(2);
    EXPECT_FALSE(Controller().TutorialPlaying);
    EXPECT_TRUE(Recorded("cave_upgrade_tutorial"));
    EXPECT_EQ(cavesTab.AnchoredPosition, cavesTab.DefaultPos());
    EXPECT_TRUE(list.IsOpened()); // the list it opened stays for the player
}

TEST_F(SpotlightTutorialTest, ClosingThePanelABubbleExplainsEndsTheTutorialAndSaysWhy) {
    Engine::LogCapture log;
    PlayCaveUpgradeToTheCaveList();
    h.ui->Panel<UI::UICaveSelectionPanel>()->Close();
    h.game.runtime.Advance(2);
    EXPECT_FALSE(Controller().TutorialPlaying);
    EXPECT_TRUE(log.Contains(
        "TutorialEnded: cave_upgrade_tutorial (the cave list's first cave is no longer on screen)"));
    // Nothing of it stays on screen, and what it revealed stays revealed.
    EXPECT_FALSE(h.ui->Tutorials().Find("Tutorial_cave_upgrade_tutorial")->ActiveSelf());
    EXPECT_TRUE(Recorded("cave_upgrade_tutorial"));
    h.game.runtime.Advance(1);
    auto& cavesTab = static_cast<UI::UITutorialTab&>(*cave->CavesButton().Parent());
    EXPECT_EQ(cavesTab.AnchoredPosition, cavesTab.DefaultPos());
}

TEST_F(SpotlightTutorialTest, AnUnlockingTutorialWaitsForItsButtonAndExplainsTheScreenItOpens) {
    ASSERT_TRUE(Controller().StartTutorial("upgrades_tutorial"));
    UI::UINavigationButton& upgrades = h.ui->NavigationPanel().Button(UI::NavigationButtonType::Upgrades);
    ExpectFramedAndInSight(0, upgrades, "upgrades button");
    Tap({0, 0}); // beside the button: the dimmed screen takes it
    h.game.runtime.Advance(1);
    EXPECT_EQ(h.ui->CurrentPanel(), h.ui->CaveScreen());
    Tap(upgrades.WorldRect().Center());
    EXPECT_EQ(h.ui->CurrentPanel(), h.ui->UpgradesScreen());
    auto& screen = *h.ui->ScreenAs<UI::UIUpgradesScreen>(UI::NavigationButtonType::Upgrades);
    ExpectFramedAndInSight(1, screen.ScrollRect(), "upgrade cards");
    TapBubble(1);
    h.game.runtime.Advance(2);
    EXPECT_FALSE(Controller().TutorialPlaying);
    EXPECT_TRUE(Recorded("upgrades_tutorial"));
    EXPECT_FALSE(upgrades.IsLocked());
}

TEST_F(SpotlightTutorialTest, TheButtonsTutorialWaitsForItsButtonsAndThenSlidesBothIn) {
    EXPECT_FALSE(Controller().StartTutorial("main_buttons_tutorial"));
    EXPECT_FALSE(Recorded("main_buttons_tutorial"));
    // The settings and leaderboards buttons join the heads-up display in their tutorial's tabs.
    std::vector<UI::UITutorialTab*> tabs;
    for (const std::string name : {"Settings", "Leaderboards"}) {
        auto& tab = cave->Find("Hud")->Add<UI::UITutorialTab>(name + "Tab", "main_buttons_tutorial",
                                                              Engine::Vec2{0, -235}, Engine::Vec2{620, -235});
        tab.Add<Engine::Button>(name + "Button");
        tabs.push_back(&tab);
    }
    ASSERT_TRUE(Controller().StartTutorial("main_buttons_tutorial"));
    h.game.runtime.Advance(2);
    EXPECT_FALSE(Controller().TutorialPlaying);
    EXPECT_TRUE(Recorded("main_buttons_tutorial"));
    for (const UI::UITutorialTab* tab : tabs) {
        EXPECT_EQ(tab->AnchoredPosition, tab->DefaultPos()) << tab->Name();
    }
}

} // namespace
} // namespace Brannok
