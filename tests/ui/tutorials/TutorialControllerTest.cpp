#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/Text.h"
#include "ui/UITestHarness.h"
#include "ui/navigation/UINavigationPanel.h"
#include "ui/panels/UIInfoPanel.h"
#include "ui/tutorials/UISpotlightTutorial.h"
#include "ui/tutorials/UITutorialTab.h"

namespace Brannok {
namespace {

bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Engine::Rect Clip(const Engine::Rect& r, const Engine::Rect& to) {
    const float left = std::max(r.x, to.x), bottom = std::max(r.y, to.y);
    const float right = std::min(r.x + r.width, to.x + to.width);
    const float top = std::min(r.y + r.height, to.y + to.height);
    return {left, bottom, right - left, top - bottom};
}

// Lets taps reach the game, as once it has shown.
void ClearLaunchCover(Testing::UITestHarness& h) {
    h.ui->ShowGame();
    h.game.runtime.Advance(UIManager::LAUNCH_FADE_TIME + 0.1);
}

// A tutorial that plays until the test finishes it.
class HeldTutorial : public TutorialBase {
public:
    explicit HeldTutorial(std::string id) : TutorialBase("Held_" + id, std::move(id)) {}
    Engine::Task Tutorial() override {
        ++starts;
        auto released = [this] { return release; };
        co_await Engine::WaitUntil(released);
        CompleteTutorial();
    }
    int starts = 0;
    bool release = false;
};

class TutorialControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        first = &h.ui->Tutorials().Add<HeldTutorial>("first_tutorial");
        second = &h.ui->Tutorials().Add<HeldTutorial>("second_tutorial");
        h.Init();
        ClearLaunchCover(h);
    }
    TutorialController& Controller() { return TutorialController::Ensure(); }
    long Recorded(const std::string& id) {
        const auto& ids = h.game.manager->GameState().PlayerState.CompletedTutorialsIds;
        return std::count(ids.begin(), ids.end(), id);
    }
    void Tap(Engine::Vec2 at = {0, 0}) {
        Engine::Input& input = h.game.runtime.GetInput();
        input.PointerDown(0, at);
        h.game.runtime.AdvanceFrames(1);
        input.PointerUp(0, at);
        h.game.runtime.AdvanceFrames(1);
    }
    void Finish(HeldTutorial& tutorial) {
        tutorial.release = true;
        h.game.runtime.AdvanceFrames(2);
    }
    // Records the navigation bar's tutorial as completed and puts the bar where that leaves it.
    void RevealNavigationBar() {
        h.game.manager->GameState().PlayerState.CompletedTutorialsIds.push_back("navigation_panel_tutorial");
        auto& tab = static_cast<UI::UITutorialTab&>(*h.ui->NavigationPanel().Parent());
        tab.AnchoredPosition = tab.DefaultPos();
    }

    Testing::UITestHarness h;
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
    EXPECT_EQ(heard, (std::vector<std::string>{"first_tutorial", "first_tutorial"}));
}

TEST_F(TutorialControllerTest, UnknownIdStartsNothing) {
    Controller().StartTutorial("no_such_tutorial");
    EXPECT_FALSE(Controller().TutorialPlaying);
    EXPECT_EQ(Controller().CurrentTutorial(), nullptr);
}

TEST_F(TutorialControllerTest, ListHoldsInactiveTutorialsOfTheSceneById) {
    ASSERT_TRUE(Controller().Tutorials.contains("first_tutorial"));
    EXPECT_EQ(Controller().Tutorials.at("first_tutorial"), first);
    EXPECT_TRUE(Controller().Tutorials.contains("shop_tutorial")); // the built-in ones are there too
    EXPECT_FALSE(first->ActiveSelf());
}

TEST_F(TutorialControllerTest, NavigationButtonTutorialWaitsForAPressOfItsButtonThroughTheSpotlight) {
    RevealNavigationBar();
    ASSERT_TRUE(Controller().StartTutorial("upgrades_tutorial"));
    ASSERT_NE(Controller().CurrentTutorial(), nullptr);
    EXPECT_EQ(Controller().CurrentTutorial()->TutorialId(), "upgrades_tutorial");
    h.game.runtime.Advance(3); // spotlight, unlock and bubble
    Tap();                     // beside the button: the dimmed screen takes it
    h.game.runtime.Advance(2);
    EXPECT_TRUE(Controller().TutorialPlaying);
    UI::UINavigationButton& upgrades = h.ui->NavigationPanel().Button(UI::NavigationButtonType::Upgrades);
    Tap(upgrades.WorldRect().Center());
    h.game.runtime.Advance(2);
    EXPECT_FALSE(Controller().TutorialPlaying);
    EXPECT_EQ(Recorded("upgrades_tutorial"), 1);
    EXPECT_FALSE(upgrades.IsLocked());
    EXPECT_EQ(h.ui->CurrentPanel(), h.ui->UpgradesScreen());
}

TEST_F(TutorialControllerTest, ATutorialWhoseTargetIsNotOnScreenIsSkippedAndNotRecorded) {
    // Nothing carries the settings and leaderboards buttons yet.
    EXPECT_FALSE(Controller().StartTutorial("main_buttons_tutorial"));
    // The inventory button sits in the navigation bar, which is still slid off the screen.
    EXPECT_FALSE(Controller().StartTutorial("inventory_tutorial"));
    h.game.runtime.Advance(3);
    EXPECT_FALSE(Controller().TutorialPlaying);
    EXPECT_EQ(Recorded("main_buttons_tutorial"), 0);
    EXPECT_EQ(Recorded("inventory_tutorial"), 0);

    // Once the element exists the same tutorial starts.
    auto& settings = h.ui->Add<UI::UITutorialTab>("SettingsButton", "main_buttons_tutorial",
                                                  Engine::Vec2{300, 500}, Engine::Vec2{300, 700});
    settings.Size = {80, 80};
    EXPECT_TRUE(Controller().StartTutorial("main_buttons_tutorial"));
}

TEST_F(TutorialControllerTest, TheFirstKeyLeadsToTheNavigationBarAndTheInventoryWithoutAKeyPanel) {
    // No key yet: skipping the key tutorial starts nothing.
    EXPECT_FALSE(Controller().StartTutorial("key_panel_tutorial"));
    EXPECT_FALSE(Controller().TutorialPlaying);
    h.game.manager->AddKey(RarityType::Common, 1);
    EXPECT_FALSE(Controller().StartTutorial("key_panel_tutorial"));
    ASSERT_NE(Controller().CurrentTutorial(), nullptr);
    EXPECT_EQ(Controller().CurrentTutorial()->TutorialId(), "navigation_panel_tutorial");
    h.game.runtime.Advance(3);
    Tap();
    h.game.runtime.Advance(2);
    EXPECT_EQ(Recorded("navigation_panel_tutorial"), 1);
    EXPECT_EQ(Recorded("key_panel_tutorial"), 0);
    ASSERT_NE(Controller().CurrentTutorial(), nullptr);
    EXPECT_EQ(Controller().CurrentTutorial()->TutorialId(), "inventory_tutorial");
    h.game.runtime.Advance(3);
    Tap(h.ui->NavigationPanel().Button(UI::NavigationButtonType::Inventory).WorldRect().Center());
    h.game.runtime.Advance(2);
    EXPECT_EQ(Recorded("inventory_tutorial"), 1);
    EXPECT_FALSE(h.ui->NavigationPanel().Button(UI::NavigationButtonType::Inventory).IsLocked());
}

TEST(UISpotlightTutorialTest, FramesWhereItsTargetEndsAndTheBubbleLeavesItInSight) {
    const struct {
        const char* id;
        std::function<Engine::Node&(UIManager&)> target;
    } cases[] = {
        {"top_panel_tutorial", [](UIManager& ui) -> Engine::Node& { return ui.TopBar(); }},
        {"navigation_panel_tutorial",
         [](UIManager& ui) -> Engine::Node& { return *ui.NavigationPanel().Parent(); }},
        {"upgrades_tutorial",
         [](UIManager& ui) -> Engine::Node& {
             return ui.NavigationPanel().Button(UI::NavigationButtonType::Upgrades);
         }},
    };
    for (const auto& c : cases) {
        Testing::UITestHarness local;
        local.Init();
        ClearLaunchCover(local);
        if (std::string(c.id) == "upgrades_tutorial") {
            local.game.manager->GameState().PlayerState.CompletedTutorialsIds.push_back(
                "navigation_panel_tutorial");
            auto& bar = static_cast<UI::UITutorialTab&>(*local.ui->NavigationPanel().Parent());
            bar.AnchoredPosition = bar.DefaultPos();
        }
        ASSERT_TRUE(TutorialController::Ensure().StartTutorial(c.id)) << c.id;
        local.game.runtime.Advance(2.5); // slid in, spotted, unlocked, bubble shown
        auto& tutorial =
            static_cast<UI::UISpotlightTutorial&>(*TutorialController::Ensure().CurrentTutorial());
        const Engine::Rect target = c.target(*local.ui).WorldRect();
        const Engine::Rect spot = tutorial.Highlight().WorldRect();
        const Engine::Rect bubble = tutorial.Bubble().WorldRect();
        const Engine::Rect canvas = Engine::Node::CANVAS_RECT;
        // The frame stays a little inside the canvas edges.
        const Engine::Rect framable{canvas.x + 8, canvas.y + 8, canvas.width - 16, canvas.height - 16};
        EXPECT_TRUE(Inside(Clip(target, framable), spot)) << c.id;
        EXPECT_TRUE(Inside(bubble, canvas)) << c.id;
        EXPECT_FALSE(Overlap(bubble, target)) << c.id;
        EXPECT_GE(tutorial.BubbleText().FontSize(), 30) << c.id;
    }
}

TEST(UITutorialTabTest, StartsHiddenUntilItsTutorialIsCompleted) {
    Testing::UITestHarness h;
    auto& tab = h.ui->TopBar().Add<UI::UITutorialTab>("Tab", "tasks_tutorial", Engine::Vec2{10, 0},
                                                      Engine::Vec2{10, 300});
    h.Init();
    EXPECT_EQ(tab.AnchoredPosition, (Engine::Vec2{10, 300}));
    tab.ShowAnimation();
    h.game.runtime.Advance(0.6);
    EXPECT_EQ(tab.AnchoredPosition, (Engine::Vec2{10, 0}));

    h.game.manager->GameState().PlayerState.CompletedTutorialsIds.push_back("tasks_tutorial");
    tab.AnchoredPosition = {0, 0};
    tab.Init(*h.game.manager);
    EXPECT_EQ(tab.AnchoredPosition, (Engine::Vec2{10, 0}));
}

} // namespace
} // namespace Brannok
