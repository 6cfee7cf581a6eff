/*
 * Builds the complete game for each test and checks that what one feature raises arrives at the
 * achievements, tasks, leaderboards or panels that depend on it. A test usually edits the player's
 * state to sit just short of a goal, performs one action through the feature's own rule class, and
 * then reads the result from the services' profile, the task records or the UI tree. Manager,
 * session and rules work on the same player state, so an edit made through Player() is what the
 * next action sees. Each test asserts IsReady() before anything else, since the later steps need a
 * loaded session.
 */
#include "app/GameSession.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "content/KeyExchangeOffer.h"
#include "content/RuneItemData.h"
#include "content/TaskData.h"
#include "core/GameManager.h"
#include "core/GameManagerHarness.h"
#include "core/GameScene.h"
#include "economy/ChestOpening.h"
#include "economy/EconomySystem.h"
#include "economy/GameShop.h"
#include "economy/GeodeBreaking.h"
#include "economy/KeyExchange.h"
#include "economy/Recycling.h"
#include "economy/RuneWorkshop.h"
#include "economy/Selling.h"
#include "economy/Storage.h"
#include "mining/CaveController.h"
#include "mining/MiningSystem.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Button.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "platform/sdk/LocalGameServices.h"
#include "progression/ProgressionSystem.h"
#include "progression/Rebirth.h"
#include "services/GameServicesManager.h"
#include "ui/UIManager.h"
#include "ui/gameservices/UIAchievementsPanel.h"
#include "ui/gifts/UIGiftPanel.h"
#include "ui/review/UIReviewPanel.h"
#include "ui/tasks/CompletedTaskNotificationController.h"
#include "ui/tasks/TaskNames.h"
#include "ui/tasks/UICompletedTaskNotification.h"

namespace Brannok {
namespace {

// The whole game put together as the program does it, on a fresh folder and a fixed clock: what one
// feature raises must reach the feature that acts on it.
class GameSessionTest : public ::testing::Test {
public:
    // The canvas gets its size before the scene is created on it, and the session is added last
    // because it takes the scene, canvas and audio. The runtime then runs forward so that loading
    // is over before the test body starts.
    GameSessionTest() {
        canvas.Size = Engine::Node::CANVAS_SIZE;
        GameSceneOptions options;
        // A folder of its own per test means no save from another test is loaded, so counters and
        // scores start from a new player.
        options.dataDir = dir.Path();
        options.contentDir = BRANNOK_CONTENT_DIR;
        options.timeSource = "fixed:1700000000";
        scene = &GameScene::Create(canvas, options);
        session = &scene->Add<GameSession>(*scene, canvas, audio, nullptr);
        runtime.Advance(3);
    }

    GameManager& Manager() const { return scene->Manager(); }
    PlayerState& Player() const { return Manager().GameState().PlayerState; }
    const GameContent& Content() const { return scene->Content(); }

    // The first rung of a counter's ladder.
    const AchievementData& FirstRung(AchievementCounter counter) const {
        // The ladder holds pointers to achievements and must not be empty: front() and the
        // dereference both rely on the content giving the counter at least one rung.
        return *Content().Achievements().Ladder(counter).front();
    }
    // True when the game services hold the achievement as unlocked.
    bool Unlocked(const std::string& id) const {
        const auto achievements = scene->GameServices().Profile().Achievements();
        // An entry in the profile is not enough, since it also carries a percentage; only 100 or
        // more counts as unlocked.
        return std::any_of(achievements.begin(), achievements.end(),
                           [&](const auto& a) { return a.id == id && a.percent >= 100; });
    }
    // The best score of a leaderboard, -1 when it has none.
    long long Best(const std::string& leaderboard) const {
        for (const auto& score : scene->GameServices().Profile().Scores()) {
            if (score.leaderboardId == leaderboard) {
                return score.best;
            }
        }
        // Differs from a real score of 0, so a board that was never reported to cannot be mistaken
        // for one that was.
        return -1;
    }
    // A task record of the definition.
    TaskState& AddTask(const std::string& id, const std::string& need, int target) {
        // CurrentValue keeps its default, so progress read later comes from the test's own
        // actions. The returned reference points into the player's task list, and adding another
        // task may move the record.
        TaskState task;
        task.Id = id;
        task.FilterType = TaskFilterType::C001;
        task.NeedValue = need;
        task.TargetValue = target;
        return Player().Tasks.emplace_back(task);
    }
    // Every completed-task notice shown or waiting, in order.
    std::vector<std::string> Notices() const {
        auto* notices = static_cast<UI::CompletedTaskNotificationController*>(
            session->Ui().FindDeep("CompletedTaskNotificationController"));
        std::vector<std::string> names;
        // The notice on screen has already left the queue, so it is put in front to restore the
        // order of completion. With four finished tasks, one is playing and three are still
        // queued.
        if (notices->Notification().IsPlaying()) {
            names.push_back(notices->Notification().Title().GetText());
        }
        names.insert(names.end(), notices->Queue().begin(), notices->Queue().end());
        return names;
    }
    // The name the tasks panel gives the record at the index.
    std::string TaskName(std::size_t index) const {
        // The name depends on the record as well as its definition, and the id must exist in the
        // content because the result of FindTask is dereferenced.
        const TaskState& task = Player().Tasks[index];
        return UI::TaskNames::GetTaskName(session->Ui().GetLocalization(), Content(),
                                          *Content().FindTask(task.Id), task);
    }
    // The content's chest of the rarity.
    const ChestData& Chest(RarityType rarity) const {
        const auto& chests = Content().Scene().Chests;
        // The result is dereferenced without comparing it to end(), so the content must have a
        // chest of the requested rarity.
        return *std::find_if(chests.begin(), chests.end(),
                             [&](const ChestData& chest) { return chest.ChestRarityType == rarity; });
    }

    // Declaration order matters here. The folder is created first and removed last, so it outlives
    // the runtime, and the runtime must exist before the canvas, whose initializer adds a node to
    // its root.
    Testing::TempDir dir;
    Engine::Runtime runtime{true};
    Engine::Node& canvas = runtime.Root().Add<Engine::Node>("Canvas");
    Engine::Audio audio;
    GameScene* scene = nullptr;
    GameSession* session = nullptr;
};

// One row of the table below. prepare runs first and receives the threshold of the counter's first
// rung; act must then add exactly the step that is lacking.
struct CounterCase {
    const char* name;
    AchievementCounter counter;
    // Brings the counter to one below its first rung (or the runes to one step before it).
    std::function<void(GameSessionTest&, PlayerState&, int threshold)> prepare;
    // The player's action, through the feature's own rule.
    std::function<void(GameSessionTest&, GameManager&, EconomySystem&)> act;
};

// Runes that always succeed (or always fail) where the rune panels roll.
RuneWorkshop Workshop(GameManager& manager, bool succeed) {
    // The roll ignores its argument, so the percentages given to the runes in the table have no
    // influence on the outcome. The flag is captured by value because the workshop outlives this
    // call.
    return RuneWorkshop(manager, [succeed](int) { return succeed; });
}

TEST_F(GameSessionTest, EveryCounterTheFeaturesRaiseReachesItsAchievement) {
    ASSERT_TRUE(session->IsReady());
    ASSERT_TRUE(scene->GameServices().IsSignedIn());
    // Read from the content, so the top-level case keeps standing one level below the limit when
    // the data changes.
    const int maxLevel = Content().FindItemAs<RuneItemData>("IF001")->MaxLevel;
    const std::vector<CounterCase> cases = {
        {"chest opened", AchievementCounter::ChestOpenedCount,
         [](auto&, PlayerState& p, int t) {
             // One below the rung, so a single action crosses it: with a threshold of 10 the
             // counter starts at 9 and the one opened chest makes it 10.
             p.Stats.ChestOpenedCount = t - 1;
             p.CommonKeyCount = 1;
         },
         [](GameSessionTest& s, GameManager& m, EconomySystem&) {
             // A failed ASSERT inside a lambda leaves only the lambda. The loop still goes on to
             // its Unlocked() check, which then fails for the same case.
             ASSERT_TRUE(ChestOpening::Open(m, s.Chest(RarityType::Common)));
         }},
        {"keys exchanged", AchievementCounter::ExchangedKeyCount,
         [](auto&, PlayerState& p, int t) {
             p.Stats.ExchangedKeyCount = t - 1;
             // Has to cover the price of the first exchange offer in the content.
             p.CommonKeyCount = 100;
         },
         [](GameSessionTest& s, GameManager& m, EconomySystem&) {
             ASSERT_TRUE(KeyExchange::Exchange(m, s.Content().Scene().KeyExchangeOffers.front()));
         }},
        {"rune broken", AchievementCounter::BreakRuneCount,
         [](auto&, PlayerState& p, int t) { p.Stats.BreakRuneCount = t - 1; },
         [](auto&, GameManager& m, EconomySystem&) {
             const ItemState& rune = m.AddItem("IF001", 1, "50%");
             // Passes a copy, so the argument stays valid whatever the workshop does to the stored
             // item while breaking it.
             EXPECT_EQ(Workshop(m, false).Place(0, ItemState(rune)), RuneWorkshop::PlaceResult::Broken);
         }},
        {"runes combined", AchievementCounter::CombineRuneCount,
         [](auto&, PlayerState& p, int t) {
             p.Stats.CombineRuneCount = t - 1;
             p.Money = 1'000'000;
         },
         [](auto&, GameManager& m, EconomySystem&) {
             // Kept by value: adding the second rune may move the stored items, which would leave
             // a reference to the first one dangling.
             const ItemState a = m.AddItem("IF001", 1, "10%");
             const ItemState b = m.AddItem("IF001", 1, "20%");
             EXPECT_TRUE(Workshop(m, true).Combine({a, b}, 0));
         }},
        {"every socket filled", AchievementCounter::AllRuneSlotsFilled, [](auto&, PlayerState&, int) {},
         [](auto&, GameManager& m, EconomySystem&) {
             RuneWorkshop workshop = Workshop(m, true);
             // Nothing needs preparing, as the sockets start empty and the broken rune of the
             // earlier case filled none. Slot 0 takes IF001, slot 1 IF002 and slot 2 IF003, and
             // the third placement completes the set.
             for (int slot = 0; slot < 3; ++slot) {
                 const ItemState rune = m.AddItem("IF00" + std::to_string(slot + 1), 1, "90%");
                 EXPECT_EQ(workshop.Place(slot, rune), RuneWorkshop::PlaceResult::Placed);
             }
         }},
        {"rune at its top level", AchievementCounter::MaxRuneLevel,
         [maxLevel](auto&, PlayerState& p, int) {
             // Overwrites the rune that the previous case left in socket 0. At one level below the
             // maximum, a single successful Connect reaches the top.
             p.PickaxeState->Runes[0] = PickaxeRuneState{"IF001", maxLevel - 1};
         },
         [](auto&, GameManager& m, EconomySystem&) {
             const ItemState rune = m.AddItem("IF001", 1, "50%");
             ASSERT_TRUE(Workshop(m, true).Connect(0, rune));
         }},
        {"resources stored", AchievementCounter::PlacedItemsToStorage,
         [](auto&, PlayerState& p, int t) { p.Stats.PlacedItemsToStorage = t - 1; },
         [](auto&, GameManager& m, EconomySystem& e) {
             m.AddResourceItem("R001", 1);
             EXPECT_EQ(e.Storage().PlaceResources("R001", 1), 1);
         }},
        {"bought in the shop", AchievementCounter::BuyItemsInGameShop,
         [](auto&, PlayerState& p, int t) {
             p.Stats.BuyItemsInGameShop = t - 1;
             // Enough for whatever the shop offers at position 0, so the purchase does not depend
             // on its price.
             p.Money = 1'000'000'000;
         },
         [](auto&, GameManager&, EconomySystem& e) { EXPECT_TRUE(e.GameShop().Buy(0)); }},
        {"shop refreshed", AchievementCounter::GameShopUpdateItemsCount,
         [](auto&, PlayerState& p, int t) { p.Stats.GameShopUpdateItemsCount = t - 1; },
         [](auto&, GameManager&, EconomySystem& e) { e.GameShop().CountRefreshPress(); }},
        {"items sold", AchievementCounter::SellItemsCount,
         [](auto&, PlayerState& p, int t) { p.Stats.SellItemsCount = t - 1; },
         [](auto&, GameManager& m, EconomySystem& e) {
             m.AddItem("I005", 1, "");
             EXPECT_GT(e.Selling().Sell("I005", "", 1), 0);
         }},
    };
    for (const CounterCase& c : cases) {
        SCOPED_TRACE(c.name);
        const AchievementData& rung = FirstRung(c.counter);
        // All cases share one game, so an earlier case could already have unlocked this rung;
        // without this check the final expectation would then pass for the wrong reason.
        ASSERT_FALSE(Unlocked(rung.Id));
        c.prepare(*this, Player(), rung.Threshold);
        c.act(*this, Manager(), session->Economy());
        EXPECT_TRUE(Unlocked(rung.Id));
    }
}

// Keys, chests, recycling and geodes advance their tasks exactly once each, and every task that reaches
// its target is announced by the same notice, under the tasks panel's name.
TEST_F(GameSessionTest, KeyChestRecyclingAndGeodeTasksAdvanceOnceAndAreAnnouncedByName) {
    ASSERT_TRUE(session->IsReady());
    // Removes the tasks the player already has, so that positions in the list match the expected
    // progress and names below.
    Player().Tasks.clear();
    AddTask("T003", "Common", 2); // drop keys
    AddTask("T004", "Common", 1); // open chests
    AddTask("T007", "", 5);       // recycle any
    AddTask("T008", "R002", 5);   // recycle R002
    AddTask("T011", "", 2);       // break any geode
    AddTask("T012", "G002", 1);   // break G002
    // No block is destroyed in this test, so this task must stay at 0 and shows that the other
    // events do not leak into it.
    AddTask("T001", "B001", 1);   // destroy blocks

    CaveController& controller = session->Mining().Controller();
    // Raised straight on the controller, so no cave has to be played. Two common keys meet the
    // target of 2; the rare one must not count, or the task would read 3.
    controller.onKeyDropped.Raise(RarityType::Common);
    controller.onKeyDropped.Raise(RarityType::Common);
    controller.onKeyDropped.Raise(RarityType::Rare);
    // Set outright, so the count does not depend on what the raised drops did to it.
    Player().CommonKeyCount = 1;
    ASSERT_TRUE(ChestOpening::Open(Manager(), Chest(RarityType::Common)));
    EconomySystem& economy = session->Economy();
    Manager().AddResourceItem("R001", 10);
    ASSERT_EQ(economy.Recycling().LoadBatch("R001", 10), 10);
    // Only 6 of the 10 loaded units are recycled, which tells units recycled apart from units
    // loaded (10) and from calls made (1).
    EXPECT_EQ(economy.Recycling().RecycleItem(6), 6);
    Manager().AddItem("G001", 2, "");
    // Each pass loads one geode and breaks it. Both are G001, so the any-geode task reaches 2
    // while the G002 task stays at 0.
    for (int i = 0; i < 2; ++i) {
        economy.GeodeBreaking().LoadGeode("G001");
        economy.GeodeBreaking().BreakGeode();
    }

    // In the order the tasks were added. The third value is 6 against a target of 5, so progress
    // is not cut off at the target and counting an event twice would show.
    const std::vector<int> progress = {2, 1, 6, 0, 2, 0, 0};
    ASSERT_EQ(Player().Tasks.size(), progress.size());
    for (std::size_t i = 0; i < progress.size(); ++i) {
        EXPECT_EQ(Player().Tasks[i].CurrentValue, progress[i]) << Player().Tasks[i].Id;
    }
    // Tasks 3, 5 and 6 never reach their targets, so index 4 follows index 2 directly.
    EXPECT_EQ(Notices(), (std::vector<std::string>{TaskName(0), TaskName(1), TaskName(2), TaskName(4)}));
    // Both sides of the comparison above use the same name lookup, so an untranslated name would
    // equal itself there; this looks at the text.
    EXPECT_EQ(Notices().front().find("MISSING"), std::string::npos);
}

TEST_F(GameSessionTest, TheAchievementsPanelListsEveryAchievementByNameLockedOrUnlocked) {
    ASSERT_TRUE(session->IsReady());
    const auto& achievements = Content().Achievements().Achievements;
    const AchievementData& unlocked = FirstRung(AchievementCounter::ChestOpenedCount);
    // Starts one chest short of the first rung, so the list has an unlocked row to compare with
    // the locked ones.
    Player().Stats.ChestOpenedCount = unlocked.Threshold - 1;
    Player().CommonKeyCount = 1;
    ASSERT_TRUE(ChestOpening::Open(Manager(), Chest(RarityType::Common)));

    auto& panel = *session->Ui().Panel<UI::UIAchievementsPanel>();
    panel.Open();
    // Gives the opened panel a frame before its rows are read.
    runtime.AdvanceFrames(1);
    ASSERT_EQ(panel.RowCount(), achievements.size());
    const Localization::Localization& texts = session->Ui().GetLocalization();
    // The services stamp an unlock with their own clock.
    const auto profile = scene->GameServices().Profile().Achievements();
    // The expected day is therefore taken from the profile entry and not from the fixed time given
    // to the scene.
    const auto entry =
        std::find_if(profile.begin(), profile.end(), [&](const auto& a) { return a.id == unlocked.Id; });
    ASSERT_NE(entry, profile.end());
    const std::time_t unlockedAt = static_cast<std::time_t>(entry->unlockedAt);
    char day[16];
    // Formatted in UTC, as the panel's text must be to match near midnight. The result is 10
    // characters and a terminator, which fits the 16-byte buffer.
    std::strftime(day, sizeof day, "%Y-%m-%d", std::gmtime(&unlockedAt));
    const std::string unlockedOn =
        Localization::Localization::Format(texts.Translate("Achievements/unlocked"), day);
    // Locked rows show 0, including the higher rungs of the chest ladder, although the chest
    // counter has moved.
    const std::string lockedDetail =
        Localization::Localization::Format(texts.Translate("Achievements/locked"), 0);
    for (std::size_t i = 0; i < achievements.size(); ++i) {
        const std::string& id = achievements[i].Id;
        EXPECT_EQ(panel.RowTitle(i), texts.Translate("Achievements/" + id));
        if (id == unlocked.Id) {
            EXPECT_EQ(panel.RowDetail(i), unlockedOn);
        } else {
            EXPECT_EQ(panel.RowDetail(i), lockedDetail) << id;
        }
    }
}

// The player level-up and the rebirth report to the content's leaderboards (and only to them), the level-up
// at level 5 asks for a review, and a save put in place is checked for the achievements it has earned.
TEST_F(GameSessionTest, LevelUpsAndRebirthsReportTheirScoresAndAnImportedSaveItsAchievements) {
    ASSERT_TRUE(session->IsReady());
    const AchievementsData& boards = Content().Achievements();
    EXPECT_EQ(Best(boards.CaveLevelLeaderboard), 1) << "reported at load";
    // Four upgrades take the player from level 1 to 5, and the best score must follow from 1 to 5.
    for (int level = 2; level <= 5; ++level) {
        Manager().UpgradeLevel();
    }
    EXPECT_EQ(Best(boards.CaveLevelLeaderboard), 5);
    // Checked before any rebirth, so the rebirth board already has an entry at this point.
    EXPECT_EQ(scene->GameServices().Profile().Scores().size(), 2u)
        << "the cave level and rebirth boards only";
    EXPECT_TRUE(session->Ui().Panel<UI::UIReviewPanel>()->IsOpened());

    // Exactly the required amount, so this also covers the lower limit at which a rebirth is
    // granted.
    Player().Experience = Manager().GetExperienceCountToNextRebirth();
    ASSERT_TRUE(session->Progression().Rebirth().OnRebirth());
    EXPECT_EQ(Best(boards.RebirthCountLeaderboard), 1);

    const AchievementData& recycled = FirstRung(AchievementCounter::RecycleItemsCount);
    // Works on a copy, so the running game is untouched until the replacement. The counter is set
    // directly, without recycling anything, which leaves the check of the new state as the way to
    // the unlock.
    GameState imported = Manager().GameState();
    imported.PlayerState.Stats.RecycleItemsCount = recycled.Threshold;
    std::string error;
    ASSERT_TRUE(Manager().ReplaceGameState(imported, error)) << error;
    EXPECT_TRUE(Unlocked(recycled.Id));
}

// The inventory's "Open" on a gift plays the gift reveal, and the cave screen's gift button opens the ad
// gift panel.
TEST_F(GameSessionTest, AGiftOpensThroughItsRevealAndTheCaveGiftButtonOpensTheGiftPanel) {
    ASSERT_TRUE(session->IsReady());
    Manager().AddItem("I003", 1, "");
    // Hands over a copy of the newest item, because using the gift removes the entry that back()
    // refers to.
    Manager().UseItem(ItemState(Player().Items.back()));
    EXPECT_TRUE(std::none_of(Player().Items.begin(), Player().Items.end(),
                             [](const ItemState& item) { return item.Id == "I003"; }));
    const Engine::Node* reveal = session->Ui().FindDeep("GiftReveal");
    ASSERT_NE(reveal, nullptr);
    EXPECT_TRUE(reveal->ActiveSelf());

    auto* giftButton = static_cast<Engine::Button*>(session->Ui().FindDeep("GiftButton"));
    ASSERT_NE(giftButton, nullptr);
    // Raises the click directly and bypasses pointer input, so the reveal that is still active
    // cannot get in the way.
    giftButton->onClick.Raise();
    EXPECT_TRUE(session->Ui().Panel<UI::UIGiftPanel>()->IsOpened());
}

} // namespace
} // namespace Brannok
