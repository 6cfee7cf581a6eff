#include <memory>

#include <gtest/gtest.h>

#include "content/BlockData.h"
#include "content/CaveData.h"
#include "content/GameContent.h"
#include "content/GeodeItemData.h"
#include "content/RebirthUpgrade.h"
#include "core/helpers/NumberToString.h"
#include "platform/engine/Button.h"
#include "platform/engine/Log.h"
#include "platform/engine/Text.h"
#include "platform/sdk/RewardedAds.h"
#include "progression/CaveTasks.h"
#include "progression/ProgressionSystem.h"
#include "services/AdsManager.h"
#include "ui/UITestHarness.h"
#include "ui/daily/UIDailyRewardItem.h"
#include "ui/daily/UIDailyRewardPanel.h"
#include "ui/gifts/UIGiftPanel.h"
#include "ui/offline/UIOfflineIncomePanel.h"
#include "ui/progression/ProgressionInterface.h"
#include "ui/rebirth/UIRebirthConfirmPanel.h"
#include "ui/rebirth/UIRebirthExperienceTab.h"
#include "ui/rebirth/UIRebirthScreen.h"
#include "ui/rebirth/UIRebirthUpgradePanel.h"
#include "ui/tasks/TaskNames.h"
#include "ui/tasks/UITaskFilterButton.h"
#include "ui/tasks/UITaskTab.h"
#include "ui/tasks/UITasksPanel.h"
#include "ui/widgets/UIDisabledButtonAlpha.h"

namespace Brannok {
namespace {

// Ads that are ready when the test says and finish at once.
struct TestAds : Sdk::RewardedAds {
    // Read again at each Ready() call, so a test can switch it between two openings of a panel.
    bool ready = true;
    int shown = 0;
    bool Ready() const override { return ready; }
    // The callback runs before Show returns, so a test can check the reward straight after the
    // press, with no frames in between. It is called unconditionally, so it must hold a function.
    void Show(std::function<void()> onWatched) override {
        ++shown;
        onWatched();
    }
};

// A new game with the progression rules and their interface registered the way the game does; notices
// handed over before Init open once the interface is initialised.
class ProgressionPanelsTest : public ::testing::Test {
protected:
    // Init is left to the tests: anything handed to the manager between this constructor and Init
    // counts as waiting from the start of the game.
    ProgressionPanelsTest()
        : progression(*harness.game.manager), ads(harness.game.runtime.Root().Add<AdsManager>(testAds)),
          interface(*harness.ui, progression, *harness.game.manager, ads) {}

    GameManager& manager() const { return *harness.game.manager; }
    PlayerState& player() const { return manager().GameState().PlayerState; }
    // The pointer is dereferenced unchecked, so T must be a panel that is already registered with
    // the interface.
    template <class T> T& Panel() const { return *harness.ui->Panel<T>(); }
    // Gives a closing panel time to finish; IsOpened() is checked for false after this wait, not
    // right after the press.
    void Frames(int n = 30) { harness.game.runtime.AdvanceFrames(n); }

    // Members are built in this order, and the later ones take references to the earlier ones:
    // progression needs the game in harness, ads needs testAds, and interface needs them all.
    // Reordering them would hand out references to objects not yet built.
    Testing::UITestHarness harness;
    ProgressionSystem progression;
    TestAds testAds;
    AdsManager& ads;
    UI::ProgressionInterface interface;
};

TEST_F(ProgressionPanelsTest, OfflineIncomeHandedOverAtStartOpensWithOnlyWhatWasEarned) {
    OfflineIncomeState income;
    // Seconds: 7200 / 3600 = 2, and time away equals the maximum, hence "2/2h" in the info text
    // below.
    income.OfflineTime = 7200;
    income.MaxOfflineTime = 7200;
    income.Experience = 1500;
    // The twelve R001 do not bring up the minerals row, which is expected to stay hidden along
    // with the keys.
    income.Resources = {{"R001", 12}};
    manager().Progression.OpenOfflineIncomePanel(income);
    harness.Init();
    auto& panel = Panel<UI::UIOfflineIncomePanel>();
    ASSERT_TRUE(panel.IsOpened());
    EXPECT_EQ(panel.ExperienceText().GetText(), "1.5K Experience");
    EXPECT_FALSE(panel.MineralsText().Parent()->ActiveSelf());
    EXPECT_FALSE(panel.Window().Find("KeysArea")->ActiveSelf());
    EXPECT_EQ(panel.Info().GetText(),
              "Time away <color=#F1002E>2/2h</color> Income <color=#FFE272>50%</color>");
    panel.TakeButton().onClick.Raise();
    Frames();
    EXPECT_FALSE(panel.IsOpened());
}

TEST_F(ProgressionPanelsTest, TheCalendarStaysOpenUntilTheDayIsCollected) {
    harness.Init();
    CaveState second;
    second.Id = "C002";
    second.Level = 1;
    player().CaveStates.push_back(second);
    manager().CaveProgression.TryShowDailyReward();
    auto& panel = Panel<UI::UIDailyRewardPanel>();
    ASSERT_TRUE(panel.IsOpened());
    EXPECT_FALSE(panel.CloseButton().ActiveSelf());
    // Both ways out are tried, the direct call and a tap on the backdrop, and the frames after
    // them would let a wrongly started close finish.
    panel.Close();
    panel.Backdrop().onClick.Raise();
    Frames();
    EXPECT_TRUE(panel.IsOpened()) << "nothing closes it before the day is taken";
    panel.Items()[0]->TakeButton().onClick.Raise();
    EXPECT_EQ(player().DailyRewardStrike, 1);
    EXPECT_EQ(panel.Items()[0]->State(), DailyRewardState::Taken);
    EXPECT_TRUE(panel.CloseButton().ActiveSelf());
    panel.Close();
    Frames();
    EXPECT_FALSE(panel.IsOpened());
}

TEST_F(ProgressionPanelsTest, TasksAreFilteredByCaveAndACollectedRewardShowsAllAgain) {
    harness.Init();
    // A reference to the player's own list, so the size check below sees what collecting does, and
    // clear() empties the real list.
    auto& tasks = player().Tasks;
    // The first task is complete at 10 of 10 and its last number, 2, is the reward that later
    // shows up as two common keys. The other two are unfinished, one in each cave.
    tasks = {TaskState{"T005", TaskFilterType::C001, "", false, 10, 10, 2},
             TaskState{"T001", TaskFilterType::C002, "B004", false, 3, 40, 100},
             TaskState{"T002", TaskFilterType::C001, "B001", false, 0, 50, 80}};
    auto& panel = Panel<UI::UITasksPanel>();
    panel.Open();
    ASSERT_EQ(panel.FilterButtons().size(), 3u);
    EXPECT_EQ(panel.FilterButtons()[1]->FilterType(), TaskFilterType::C001);
    EXPECT_EQ(panel.FilterButtons()[2]->Title().GetText(), "Tin Tunnels");
    // Matching tasks fill the tabs from the front: the single C002 task moves into tab 0 and tab 1
    // is hidden.
    panel.OnSelectFilter(TaskFilterType::C002);
    ASSERT_TRUE(panel.Tabs()[0]->ActiveSelf());
    EXPECT_FALSE(panel.Tabs()[1]->ActiveSelf());
    EXPECT_EQ(panel.Tabs()[0]->ProgressText().GetText(), "3/40");
    panel.OnSelectFilter(TaskFilterType::C001);
    UI::UITaskTab& done = *panel.Tabs()[0];
    EXPECT_EQ(done.ProgressText().GetText(), "Take");
    // The progress bar of a finished task doubles as its take button.
    done.ProgressBar().onClick.Raise();
    EXPECT_EQ(panel.SelectedFilter(), TaskFilterType::All);
    EXPECT_EQ(tasks.size(), 3u) << "a new task of the first cave takes the collected one's place";
    EXPECT_EQ(player().CommonKeyCount, 2);
    // Clearing the list directly does not go through the panel, so its handler is called by hand
    // to make it show the empty state.
    tasks.clear();
    panel.OnTakeReward();
    EXPECT_TRUE(panel.NoTasksText().ActiveSelf());
    // Adding the bools counts the visible buttons: with no tasks left, exactly one filter remains.
    EXPECT_EQ(panel.FilterButtons()[0]->ActiveSelf() + panel.FilterButtons()[1]->ActiveSelf() +
                  panel.FilterButtons()[2]->ActiveSelf(),
              1);
}

TEST_F(ProgressionPanelsTest, RebirthAtThePriceAsksFirstAndStopsAtTheMaximum) {
    harness.Init();
    auto& screen = *harness.ui->ScreenAs<UI::UIRebirthScreen>(UI::NavigationButtonType::Rebirth);
    // One short of the price, then exactly on it, so the check would catch a comparison that is
    // off by one in either direction.
    manager().AddExperience(manager().GetExperienceCountToNextRebirth() - 1);
    EXPECT_FALSE(screen.RebirthButton().Interactable());
    manager().AddExperience(1);
    EXPECT_TRUE(screen.RebirthButton().Interactable());
    screen.Rebirth();
    auto& confirm = Panel<UI::UIRebirthConfirmPanel>();
    ASSERT_TRUE(confirm.IsOpened());
    // Built before yes is pressed, while the price is still the one the panel is showing.
    const std::string experience =
        Helpers::NumberToString::Convert(manager().GetExperienceCountToNextRebirth()) + " experience";
    EXPECT_NE(confirm.LoseText().GetText().find(experience), std::string::npos)
        << confirm.LoseText().GetText();
    EXPECT_EQ(player().Stats.RebirthCount, 0) << "nothing happens before yes";
    confirm.YesButton().onClick.Raise();
    EXPECT_EQ(player().Stats.RebirthCount, 1);
    EXPECT_EQ(screen.PointsText().GetText(), "1");
    // The count is set straight to the limit, and the huge sum of experience rules out a lack of
    // it as the reason for the disabled button.
    player().Stats.RebirthCount = manager().GameData().MaxRebirthLevel;
    manager().AddExperience(1'000'000'000);
    EXPECT_FALSE(screen.RebirthButton().Interactable());
    EXPECT_EQ(screen.ExperienceTab().CountText().GetText(), "MAX LEVEL");
}

TEST_F(ProgressionPanelsTest, AnUpgradeShowsItsLockAndCostsOnePoint) {
    harness.Init();
    auto& panel = Panel<UI::UIRebirthUpgradePanel>();
    const RebirthUpgrade& keys = *manager().Content().FindRebirthUpgrade("offline_can_drop_key");
    panel.Open(keys);
    EXPECT_EQ(panel.LevelText().GetText(), "Not bought");
    EXPECT_FALSE(panel.EffectText().ActiveSelf()) << "a single-level upgrade has no effect row";
    EXPECT_FALSE(panel.UpgradeButton().ActiveSelf());
    EXPECT_EQ(panel.LockInfoText().GetText(),
              "Needs <color=#FFE272>Foreman</color> at level <color=#FFE272>3</color>");
    // The id speaks of speed, but the effect text checked below reads "Damage".
    const RebirthUpgrade& damage = *manager().Content().FindRebirthUpgrade("pickaxe_speed_multiplier");
    panel.Open(damage);
    EXPECT_FALSE(panel.UpgradeButton().Interactable()) << "no point yet";
    manager().AddRebirthPoints(1);
    // The panel is already open when the point arrives, so it is refreshed before the press.
    panel.UpdateUpgradeInfo();
    panel.UpgradeButton().onClick.Raise();
    EXPECT_EQ(panel.LevelText().GetText(), "Level 1");
    EXPECT_EQ(panel.EffectText().GetText(), "+25% Damage\nNext level: +50%");
    // The one point was spent on level 1 (1 - 1 = 0), so the button is disabled again although a
    // next level is on offer.
    EXPECT_FALSE(panel.UpgradeButton().Interactable());
    EXPECT_EQ(player().RebirthPoints, 0);
}

TEST_F(ProgressionPanelsTest, TheAdGiftPaysOnceAfterAWatchedAdAndNothingWithoutOne) {
    harness.Init();
    player().CaveLevel = 3;
    auto& panel = Panel<UI::UIGiftPanel>();
    testAds.ready = false;
    panel.Open();
    Frames(2);
    EXPECT_FALSE(panel.TakeButton().Interactable());
    const int money = player().Money;
    const int experience = player().Experience;
    testAds.ready = true;
    panel.Open();
    const AdGift::Offer offer = panel.Offer();
    // Either kind of gift is accepted here, each with its own range, so the test does not depend
    // on which one the panel offers.
    if (offer.type == GiftType::Minerals) {
        EXPECT_GE(offer.reward, 360);
        EXPECT_LE(offer.reward, 882);
    } else {
        EXPECT_GE(offer.reward, 900);
        EXPECT_LE(offer.reward, 1782);
    }
    panel.TakeGift();
    // A second call after the ad has already paid: it must add nothing.
    panel.OnGiftTaken();
    // Summing both balances serves either kind of gift. With an offer of 900 the sum must rise by
    // 900; a double payment would give 1800.
    EXPECT_EQ(player().Money + player().Experience, money + experience + offer.reward);
    EXPECT_EQ(testAds.shown, 1);
}

TEST(TaskNames, EachTypeNamesItsTargetAndWhatItCountsInTheRightNumber) {
    Localization::Localization localization(std::string(BRANNOK_CONTENT_DIR) + "/Localization");
    const GameContent& content = Testing::SharedContent();
    struct Case {
        const char* language;
        const char* task;
        const char* need;
        int target;
        const char* name;
    };
    // Pairs with the same task and need but another target, such as 40 and 1, check plural against
    // singular. T005 has no need value, and B999 names no block, which gives the fallback text.
    const Case cases[] = {
        {"en", "T001", "B001", 40, "Destroy <color=#0BCF25>40 Dirt Clods</color>"},
        {"en", "T001", "B001", 1, "Destroy <color=#0BCF25>1 Dirt Clod</color>"},
        {"en", "T003", "Rare", 2, "Find keys: <color=#0BCF25>2 Rare</color>"},
        {"en", "T005", "", 100, "Tap the block <color=#0BCF25>100</color> times"},
        {"en", "T008", "R001", 12, "Recycle <color=#0BCF25>12 Dirt Clods</color>"},
        {"en", "T009", "C001", 140, "Reach a depth of <color=#0BCF25>140</color> m"},
        {"en", "T012", "G001", 1, "Break <color=#0BCF25>1 Copper Hollow Geode</color>"},
        {"en", "T012", "G001", 2, "Break <color=#0BCF25>2 Copper Hollow Geodes</color>"},
        {"de", "T001", "B002", 40, "Zerstöre <color=#0BCF25>40 Kopfsteine</color>"},
        {"de", "T001", "B002", 1, "Zerstöre <color=#0BCF25>1 Kopfstein</color>"},
        {"de", "T012", "G001", 3, "Brich <color=#0BCF25>3 Geoden aus Kupfergrube</color> auf"},
        {"en", "T001", "B999", 40, "MISSING NAME"},
    };
    for (const Case& c : cases) {
        localization.SetCurrentLanguage(c.language);
        TaskState state;
        state.Id = c.task;
        state.NeedValue = c.need;
        state.TargetValue = c.target;
        // The task itself must exist in the content, as the result of FindTask is dereferenced;
        // only the need value may be unknown.
        EXPECT_EQ(UI::TaskNames::GetTaskName(localization, content, *content.FindTask(c.task), state),
                  c.name);
    }
}

TEST(TaskNames, EveryBlockAndGeodeHasItsPluralInEveryLanguage) {
    Localization::Localization localization(std::string(BRANNOK_CONTENT_DIR) + "/Localization");
    const GameContent& content = Testing::SharedContent();
    for (const Localization::LanguageInfo& language : localization.Languages()) {
        for (const BlockData& block : content.BlockDatas()) {
            EXPECT_TRUE(localization.LanguageHasTerm(language.code, "Plural/Blocks/" + block.Id))
                << language.code << " " << block.Id;
        }
        // Geodes are reached through their caves, so each cave must have one.
        for (const CaveData& cave : content.Caves()) {
            EXPECT_TRUE(localization.LanguageHasTerm(language.code, "Plural/Items/" + cave.Geode->Id))
                << language.code << " " << cave.Geode->Id;
        }
    }
}

TEST(TaskNames, AMissingNameIsReportedOnceAsANonFatalError) {
    Testing::GameManagerHarness game;
    const Localization::Localization localization(std::string(BRANNOK_CONTENT_DIR) + "/Localization");
    const GameContent& content = Testing::SharedContent();
    TaskState state;
    state.Id = "T001";
    state.NeedValue = "B999";
    state.TargetValue = 40;
    // Capturing starts before the first call, so the single report is caught whichever call makes
    // it.
    Engine::LogCapture capture;
    // The same missing name is asked for twice: both calls return the fallback, but only one
    // report may be logged.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(
            UI::TaskNames::GetTaskName(localization, content, *content.FindTask("T001"), state, game.backend),
            "MISSING NAME");
    }
    int reports = 0;
    for (const Engine::LogLine& line : capture.Lines()) {
        if (line.text.starts_with("Non-fatal error report: UIManager : GetTaskName : ")) {
            ++reports;
            // After the method name come the kind of task, the need value, the task id and the
            // target, enough to find the faulty entry from the log.
            EXPECT_NE(line.text.find(" : UIManager.GetTaskName : DestroyBlocks : B999 : T001 : 40"),
                      std::string::npos)
                << line.text;
        }
    }
    EXPECT_EQ(reports, 1);
}

} // namespace
} // namespace Brannok
