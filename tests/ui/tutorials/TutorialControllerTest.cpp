/*
 * Plays tutorials through the controller of a UI test harness, with simulated taps and a clock
 * that the tests advance by hand. Two tutorials that wait for a flag cover starting, refusing and
 * recording, while the built-in ones are played against the harness's screens. A test starts a
 * tutorial by id, lets time pass, then reads the outcome from the controller's playing state and
 * from CompletedTutorialsIds in the player state. That list also decides which parts of the UI are
 * revealed and unlocked, which the tests of imported saves and of the sliding tab check.
 */
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "core/AntiCheatManager.h"
#include "core/GameManager.h"
#include "core/SaveTransfer.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Text.h"
#include "ui/UITestHarness.h"
#include "ui/navigation/UINavigationPanel.h"
#include "ui/panels/UIInfoPanel.h"
#include "ui/tutorials/SpotlightTutorial.h"
#include "ui/tutorials/UITutorialTab.h"

namespace Brannok {
namespace {

// Lets taps reach the game, as once it has shown.
void ClearLaunchCover(Testing::UITestHarness& h) {
    h.ui->ShowGame();
    // The extra 0.1 seconds carries the clock past the end of the fade instead of stopping exactly
    // on it.
    h.game.runtime.Advance(UIManager::LAUNCH_FADE_TIME + 0.1);
}

// A tutorial that plays until the test finishes it.
class HeldTutorial : public TutorialBase {
public:
    explicit HeldTutorial(std::string id) : TutorialBase("Held_" + id, std::move(id)) {}
    // Runs up to the wait inside StartTutorial itself: a test sees starts go up without advancing
    // a frame. The rest runs in a later frame, once release is set.
    Engine::Task Tutorial() override {
        ++starts;
        // As a local of the coroutine, the condition stays alive while the tutorial is suspended.
        auto released = [this] { return release; };
        co_await Engine::WaitUntil(released);
        CompleteTutorial();
    }
    int starts = 0;
    bool release = false;
};

class TutorialControllerTest : public ::testing::Test {
protected:
    // Both tutorials are in the scene by the time h.Init() runs, and the cover is cleared last
    // because it needs the running UI.
    void SetUp() override {
        first = &h.ui->Tutorials().Add<HeldTutorial>("first_tutorial");
        second = &h.ui->Tutorials().Add<HeldTutorial>("second_tutorial");
        h.Init();
        ClearLaunchCover(h);
    }
    TutorialController& Controller() { return TutorialController::Ensure(); }
    // Returns a count and not just a yes or no, so that an id recorded twice shows up as 2.
    long Recorded(const std::string& id) {
        const auto& ids = h.game.manager->GameState().PlayerState.CompletedTutorialsIds;
        return std::count(ids.begin(), ids.end(), id);
    }
    // Press and release fall in separate frames, so the game sees one frame with the pointer held
    // down. The default point lies beside the navigation buttons.
    void Tap(Engine::Vec2 at = {0, 0}) {
        Engine::Input& input = h.game.runtime.GetInput();
        input.PointerDown(0, at);
        h.game.runtime.AdvanceFrames(1);
        input.PointerUp(0, at);
        h.game.runtime.AdvanceFrames(1);
    }
    // One call lets the waiting coroutine see the flag and complete. The flag is not set back, so
    // a later start of the same tutorial finds its condition already met.
    void Finish(HeldTutorial& tutorial) {
        tutorial.release = true;
        h.game.runtime.AdvanceFrames(2);
    }
    // Records the navigation bar's tutorial as completed and puts the bar where that leaves it.
    void RevealNavigationBar() {
        // Writing to the list directly bypasses the controller, so no completion is announced and
        // the bar has to be moved by hand below.
        h.game.manager->GameState().PlayerState.CompletedTutorialsIds.push_back("navigation_panel_tutorial");
        // The cast relies on the navigation panel's parent being the tab that slides it in.
        auto& tab = static_cast<UI::UITutorialTab&>(*h.ui->NavigationPanel().Parent());
        tab.AnchoredPosition = tab.DefaultPos();
    }

    Testing::UITestHarness h;
    // Both pointers only refer to tutorials added to the UI in SetUp, and are null before it.
    HeldTutorial* first = nullptr;
    HeldTutorial* second = nullptr;
};

TEST_F(TutorialControllerTest, RefusesASecondTutorialWhileOnePlays) {
    Controller().StartTutorial("first_tutorial");
    EXPECT_TRUE(Controller().TutorialPlaying);
    EXPECT_TRUE(first->ActiveSelf());
    Controller().StartTutorial("second_tutorial");
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(second->starts, 0);
    EXPECT_EQ(Controller().CurrentTutorial(), first);

    Finish(*first);
    // The refused request was not queued: nothing plays now until the second tutorial is asked for
    // again.
    EXPECT_FALSE(Controller().TutorialPlaying);
    EXPECT_FALSE(first->ActiveSelf());
    Controller().StartTutorial("second_tutorial");
    EXPECT_EQ(second->starts, 1);
}

TEST_F(TutorialControllerTest, CompletionRecordsTheIdOnceAndTellsListeners) {
    std::vector<std::string> heard;
    auto listening =
        Controller().onTutorialCompleted.Subscribe([&](const std::string& id) { heard.push_back(id); });
    Controller().StartTutorial("first_tutorial");
    Finish(*first);
    EXPECT_EQ(Recorded("first_tutorial"), 1);
    EXPECT_TRUE(Controller().TutorialCompleted("first_tutorial"));

    Controller().StartTutorial("first_tutorial"); // started by hand again, it records nothing new
    Finish(*first);
    EXPECT_EQ(Recorded("first_tutorial"), 1);
    // Listeners hear of both runs, although the list of completed ids grew only on the first.
    EXPECT_EQ(heard, (std::vector<std::string>{"first_tutorial", "first_tutorial"}));
}

TEST_F(TutorialControllerTest, UnknownIdStartsNothing) {
    Controller().StartTutorial("no_such_tutorial");
    EXPECT_FALSE(Controller().TutorialPlaying);
    EXPECT_EQ(Controller().CurrentTutorial(), nullptr);
}

TEST_F(TutorialControllerTest, ListHoldsInactiveTutorialsOfTheSceneById) {
    // Stops the test here if the id is missing, since at() on the next line would throw.
    ASSERT_TRUE(Controller().Tutorials.contains("first_tutorial"));
    EXPECT_EQ(Controller().Tutorials.at("first_tutorial"), first);
    EXPECT_TRUE(Controller().Tutorials.contains("shop_tutorial")); // the built-in ones are there too
    EXPECT_FALSE(first->ActiveSelf());
}

TEST_F(TutorialControllerTest, EveryBubbleOfTheGamesTutorialsIsInEveryLanguage) {
    int bubbles = 0;
    for (const auto& [id, tutorial] : Controller().Tutorials) {
        const auto* spotlight = dynamic_cast<const UI::SpotlightTutorial*>(tutorial);
        // Tutorials of another type, such as the two held ones, give a null cast and are passed
        // over by the loop condition. The bubble total runs on across tutorials, so that an empty
        // list cannot let the test pass unnoticed.
        for (int k = 0; spotlight != nullptr && k < spotlight->BubbleCount(); ++k, ++bubbles) {
            for (const auto& language : h.localization.Languages()) {
                EXPECT_TRUE(h.localization.LanguageHasTerm(language.code, spotlight->BubbleTerm(k)))
                    << language.code << " " << spotlight->BubbleTerm(k);
            }
        }
    }
    EXPECT_GE(bubbles, 30); // the scripted tutorials' bubbles are all there
}

TEST_F(TutorialControllerTest, AnUnlockingTutorialWhoseScreenLacksWhatItExplainsEndsAfterThePressAndSaysWhy) {
    // The upgrades screen here is a plain frame without the upgrade cards the second bubble explains.
    Engine::LogCapture log;
    // Without the bar in place the button to be explained would be off the screen, and the start
    // would be refused.
    RevealNavigationBar();
    ASSERT_TRUE(Controller().StartTutorial("upgrades_tutorial"));
    h.game.runtime.Advance(3); // spotlight, unlock and bubble
    Tap();                     // beside the button: the dimmed screen takes it
    h.game.runtime.Advance(2);
    // The tap beside the button neither ended the tutorial nor counted as the press it waits for.
    EXPECT_TRUE(Controller().TutorialPlaying);
    UI::UINavigationButton& upgrades = h.ui->NavigationPanel().Button(UI::NavigationButtonType::Upgrades);
    Tap(upgrades.WorldRect().Center());
    h.game.runtime.Advance(2);
    EXPECT_EQ(h.ui->CurrentPanel(), h.ui->UpgradesScreen());
    EXPECT_FALSE(Controller().TutorialPlaying);
    EXPECT_TRUE(log.Contains("TutorialEnded: upgrades_tutorial (the upgrade cards cannot be found)"));
    // Played as far as it could: recorded, and what it unlocks stays unlocked.
    EXPECT_EQ(Recorded("upgrades_tutorial"), 1);
    EXPECT_FALSE(upgrades.IsLocked());
}

TEST_F(TutorialControllerTest, ATutorialWhoseTargetIsNotOnScreenIsSkippedAndNotRecorded) {
    // Nothing carries the settings and leaderboards buttons yet.
    EXPECT_FALSE(Controller().StartTutorial("main_buttons_tutorial"));
    // The inventory button sits in the navigation bar, which is still slid off the screen.
    EXPECT_FALSE(Controller().StartTutorial("inventory_tutorial"));
    // Gives a tutorial that begins late the time to show itself before the checks.
    h.game.runtime.Advance(3);
    EXPECT_FALSE(Controller().TutorialPlaying);
    EXPECT_EQ(Recorded("main_buttons_tutorial"), 0);
    EXPECT_EQ(Recorded("inventory_tutorial"), 0);
}

TEST_F(TutorialControllerTest, TheFirstKeyLeadsToTheNavigationBarAndTheInventoryWithoutAKeyPanel) {
    // No key yet: skipping the key tutorial starts nothing.
    EXPECT_FALSE(Controller().StartTutorial("key_panel_tutorial"));
    EXPECT_FALSE(Controller().TutorialPlaying);
    h.game.manager->AddKey(RarityType::Common, 1);
    // The result speaks only for the id asked for. It is false because the key tutorial is
    // skipped, yet with a key in hand the skip starts the navigation bar's tutorial, so
    // CurrentTutorial() has to tell what plays.
    EXPECT_FALSE(Controller().StartTutorial("key_panel_tutorial"));
    ASSERT_NE(Controller().CurrentTutorial(), nullptr);
    EXPECT_EQ(Controller().CurrentTutorial()->TutorialId(), "navigation_panel_tutorial");
    h.game.runtime.Advance(1.5); // the bar slides in
    EXPECT_EQ(Recorded("navigation_panel_tutorial"), 1);
    // A skipped tutorial leaves no record, even though the chain went on from it to the inventory.
    EXPECT_EQ(Recorded("key_panel_tutorial"), 0);
    ASSERT_NE(Controller().CurrentTutorial(), nullptr);
    EXPECT_EQ(Controller().CurrentTutorial()->TutorialId(), "inventory_tutorial");
    h.game.runtime.Advance(3);
    Tap(h.ui->NavigationPanel().Button(UI::NavigationButtonType::Inventory).WorldRect().Center());
    h.game.runtime.Advance(2);
    // The inventory screen here has no pages to walk: the tutorial ends after the press, recorded.
    EXPECT_FALSE(Controller().TutorialPlaying);
    EXPECT_EQ(Recorded("inventory_tutorial"), 1);
    EXPECT_FALSE(h.ui->NavigationPanel().Button(UI::NavigationButtonType::Inventory).IsLocked());
}

TEST_F(TutorialControllerTest, ASavePutInPlaceWhileTheGameRunsBringsWhatItsTutorialsRevealAndUnlock) {
    // This is a copy, so the running game keeps its own state until the import replaces it.
    GameState later = h.game.manager->GameState();
    later.PlayerState.CompletedTutorialsIds = {"navigation_panel_tutorial", "shop_tutorial"};
    const std::string& key = Secure::AntiCheatManager::Hash();
    std::string error;
    ASSERT_TRUE(h.game.manager->ImportSave(SaveTransfer::Read(SaveTransfer::Export(later, key), key), error))
        << error;
    auto& bar = static_cast<UI::UITutorialTab&>(*h.ui->NavigationPanel().Parent());
    EXPECT_EQ(bar.AnchoredPosition, bar.DefaultPos());
    UI::UINavigationButton& shop = h.ui->NavigationPanel().Button(UI::NavigationButtonType::Shop);
    EXPECT_FALSE(shop.LockedOverlay().ActiveSelf());
    EXPECT_TRUE(shop.Interactable());
    // The upgrades tutorial is not in the imported list, so its button must stay locked while the
    // shop's opens.
    EXPECT_TRUE(
        h.ui->NavigationPanel().Button(UI::NavigationButtonType::Upgrades).LockedOverlay().ActiveSelf());
}

TEST(UITutorialTabTest, StartsHiddenUntilItsTutorialIsCompleted) {
    Testing::UITestHarness h;
    // The first position is where the tab rests when shown, the second where it waits while
    // hidden.
    auto& tab = h.ui->TopBar().Add<UI::UITutorialTab>("Tab", "tasks_tutorial", Engine::Vec2{10, 0},
                                                      Engine::Vec2{10, 300});
    h.Init();
    EXPECT_EQ(tab.AnchoredPosition, (Engine::Vec2{10, 300}));
    tab.ShowAnimation();
    h.game.runtime.Advance(0.6);
    EXPECT_EQ(tab.AnchoredPosition, (Engine::Vec2{10, 0}));

    h.game.manager->GameState().PlayerState.CompletedTutorialsIds.push_back("tasks_tutorial");
    // This is neither the shown nor the hidden position, so the check below passes only if Init()
    // moves the tab.
    tab.AnchoredPosition = {0, 0};
    tab.Init(*h.game.manager);
    EXPECT_EQ(tab.AnchoredPosition, (Engine::Vec2{10, 0}));
}

} // namespace
} // namespace Brannok
