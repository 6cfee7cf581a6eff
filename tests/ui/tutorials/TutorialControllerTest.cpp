#include <algorithm>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "platform/engine/Input.h"
#include "ui/UITestHarness.h"
#include "ui/navigation/UINavigationPanel.h"
#include "ui/panels/UIInfoPanel.h"
#include "ui/tutorials/UITutorialTab.h"

namespace Brannok {
namespace {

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
    }
    TutorialController& Controller() { return TutorialController::Ensure(); }
    long Recorded(const std::string& id) {
        const auto& ids = h.game.manager->GameState().PlayerState.CompletedTutorialsIds;
        return std::count(ids.begin(), ids.end(), id);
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

TEST_F(TutorialControllerTest, NavigationButtonUnlocksWhenItsTutorialPlaysThrough) {
    RevealNavigationBar();
    ASSERT_TRUE(Controller().StartTutorial("upgrades_tutorial"));
    ASSERT_NE(Controller().CurrentTutorial(), nullptr);
    EXPECT_EQ(Controller().CurrentTutorial()->TutorialId(), "upgrades_tutorial");
    h.game.runtime.Advance(3); // spotlight, unlock and bubble
    Engine::Input& input = h.game.runtime.GetInput();
    input.PointerDown(0, {0, 0});
    h.game.runtime.AdvanceFrames(1);
    input.PointerUp(0, {0, 0});
    h.game.runtime.Advance(2);
    EXPECT_FALSE(Controller().TutorialPlaying);
    EXPECT_EQ(Recorded("upgrades_tutorial"), 1);
    EXPECT_FALSE(h.ui->NavigationPanel().Button(UI::NavigationButtonType::Upgrades).IsLocked());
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
