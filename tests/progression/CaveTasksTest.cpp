/*
 * Checks how cave tasks are drawn, advanced by game events, collected for a reward and repaired.
 * The tests share one setup, Tasks, which joins a test game, the achievements and the task system,
 * and they read or edit the task records directly in the player's state. Drawing is random, so
 * those tests repeat it hundreds of times and check ranges instead of exact values. The event and
 * reward tests add records by hand, which makes their results exact.
 */
#include "progression/CaveTasks.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "content/BlockData.h"
#include "content/CaveData.h"
#include "content/GameContent.h"
#include "content/GameData.h"
#include "content/GeodeItemData.h"
#include "content/ResourceItemData.h"
#include "progression/AchievementManager.h"
#include "progression/ProgressionTestGame.h"

namespace Brannok {
namespace {

using Testing::ProgressionTestGame;

// Members are built in the order they are declared, and each one uses those above it: the
// achievements need the game, the tasks need both, and the subscription needs tasks and completed.
// Destruction runs in reverse, so the subscription goes first. Its callback holds this, so an
// object of this type must stay where it was built.
struct Tasks {
    ProgressionTestGame game;
    AchievementManager achievements{game};
    CaveTasks tasks{game, achievements};
    // The definition ids of finished tasks in the order they were reported, so a task reported
    // twice would appear twice.
    std::vector<std::string> completed;
    Engine::Subscription watch = tasks.onTaskCompleted.Subscribe(
        [this](const TaskData& data, const TaskState&) { completed.push_back(data.Id); });

    std::vector<TaskState>& Records() { return game.state.PlayerState.Tasks; }
    // A record of the definition asking for target, about the need value.
    TaskState& Add(const std::string& id, int target, const std::string& need = "") {
        TaskState record;
        record.Id = id;
        record.FilterType = TaskFilterType::C001;
        record.NeedValue = need;
        record.TargetValue = target;
        // The amount that the reward checks further down look for.
        record.RewardValue = 5;
        // The reference points into the vector, so it is good only until the next record is added
        // or the list is cleared.
        return Records().emplace_back(record);
    }
};

// Both ends count as inside.
bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

// Draws many tasks for the third cave, one at a time, and checks each record against its definition's
// formula: targets grow with the cave number, and experience and minerals rewards are the drawn
// percentage of what the target is worth in the cave's blocks.
TEST(CaveTasks, GeneratedRecordsFollowTheirTypesFormulaForTheCave) {
    Tasks t;
    t.game.state.PlayerState.CaveStates.push_back(ProgressionTestGame::Cave("C003"));
    // Depth tasks are not drawn before this tutorial is done, and the T009 formula below would
    // then never be seen.
    t.game.CompleteTutorial("depth_bar_tutorial");
    // A depth other than zero shows whether a depth task starts from where the player already is.
    t.game.GetCaveState("C003")->CurrentDepth = 40;
    const GameContent& content = t.game.Content();
    const CaveData& cave = *content.FindCave("C003");
    // The two worths are what one block brings in: perBlock for experience rewards and perDrop for
    // minerals rewards.
    const double perBlock = cave.GetAveragePricePerBlock(1);
    const double perDrop = content.GameData().BaseDroppedMoneyCount * cave.BlockMineralsMultiplier;
    auto caveBlock = [&](const std::string& id) {
        return std::any_of(cave.BlocksDatas.begin(), cave.BlocksDatas.end(),
                           [&](const auto& e) { return e.BlockData->Id == id; });
    };
    auto caveResource = [&](const std::string& id) {
        return std::any_of(cave.BlocksDatas.begin(), cave.BlocksDatas.end(), [&](const auto& e) {
            // Some blocks may give no resource, so the pointer is tested before its id is read.
            return e.BlockData->ResourceItemData != nullptr && e.BlockData->ResourceItemData->Id == id;
        });
    };
    // The drawn target t and reward r of the record's definition (the target as the formula asks).
    auto target = [&](const TaskState& r, int t) {
        const TaskData& d = *content.FindTask(r.Id);
        return InRange(t, d.MinTargetValue, d.MaxTargetValue);
    };
    auto reward = [&](const TaskState& r, double unitWorth, int asked) {
        const TaskData& d = *content.FindTask(r.Id);
        // The definition's rewards are percentages. With a unit worth of 2 and 30 blocks asked,
        // worth is 0.6, and a MinReward of 50 sets the lower bound at 30. The bounds are cut to
        // whole numbers in the same way as a whole-number reward.
        const double worth = unitWorth * asked / 100.0;
        return r.RewardValue >= static_cast<int>(d.MinReward * worth) &&
               r.RewardValue <= static_cast<int>(d.MaxReward * worth);
    };
    // One check per definition id, covering the needed thing, the target and the reward as far as
    // each is fixed by its formula.
    const std::map<std::string, std::function<bool(const TaskState&)>> formulas = {
        {"T001",
         [&](const TaskState& r) {
             // In the third cave the drawn target is tripled: a draw of 10 asks for 30, and
             // dividing by 3 gives back the 10 to compare with the definition. The remainder is
             // tested first because 31 / 3 would also give 10.
             return caveBlock(r.NeedValue) && r.TargetValue % 3 == 0 && target(r, r.TargetValue / 3) &&
                    reward(r, perBlock, r.TargetValue);
         }},
        {"T002",
         [&](const TaskState& r) {
             return caveBlock(r.NeedValue) && target(r, r.TargetValue / 3) &&
                    reward(r, perDrop, r.TargetValue);
         }},
        {"T003",
         [](const TaskState& r) {
             // The target has no fixed range here beyond being at least 1, while the reward is
             // always a single item.
             return (r.NeedValue == "Common" || r.NeedValue == "Rare" || r.NeedValue == "Epic") &&
                    r.TargetValue >= 1 && r.RewardValue == 1;
         }},
        {"T005",
         [&](const TaskState& r) {
             const TaskData& d = *content.FindTask(r.Id);
             // This reward is drawn straight from the definition's range and does not depend on
             // what the target is worth.
             return r.TargetValue % 3 == 0 && target(r, r.TargetValue / 3) &&
                    InRange(r.RewardValue, d.MinReward, d.MaxReward);
         }},
        {"T007",
         [&](const TaskState& r) {
             const TaskData& d = *content.FindTask(r.Id);
             // The third cave scales this target by two and a half. Multiplying before dividing
             // keeps the half: 3 * 5 / 2 is 7, whereas 5 / 2 alone is cut to 2 and would give 6.
             return InRange(r.TargetValue, d.MinTargetValue * 5 / 2, d.MaxTargetValue * 5 / 2) &&
                    reward(r, perBlock, r.TargetValue);
         }},
        {"T008", [&](const TaskState& r) { return caveResource(r.NeedValue) && target(r, r.TargetValue); }},
        {"T009",
         [&](const TaskState& r) {
             // The target is an absolute depth, so the drawn distance is added to the current 40:
             // a draw of 10 asks for depth 50. The progress starts at 40 as well, not at 0.
             return r.NeedValue == "C003" && r.CurrentValue == 40 && target(r, r.TargetValue - 40);
         }},
        {"T012",
         [&](const TaskState& r) { return r.NeedValue == cave.Geode->Id && target(r, r.TargetValue); }},
    };
    std::map<std::string, int> seen;
    for (int draw = 0; draw < 400; ++draw) {
        // Starting each draw from an empty list leaves a single record to look at and keeps
        // earlier draws from ruling out a goal.
        t.Records().clear();
        t.tasks.GenerateNewCaveTasks("C003", 1);
        ASSERT_EQ(t.Records().size(), 1u);
        const TaskState& record = t.Records()[0];
        EXPECT_EQ(record.FilterType, TaskFilterType::C003);
        ++seen[record.Id];
        const auto formula = formulas.find(record.Id);
        // Definitions without a formula here may be drawn too; they are counted but not checked.
        if (formula != formulas.end()) {
            EXPECT_TRUE(formula->second(record)) << record.Id << " " << record.NeedValue << " "
                                                 << record.TargetValue << " " << record.RewardValue;
        }
    }
    for (const auto& [id, formula] : formulas) {
        // Without this, a formula could pass simply because its task never came up in the 400
        // draws.
        EXPECT_GT(seen[id], 0) << id << " was never drawn";
    }
}

TEST(CaveTasks, RebirthsRaiseExperienceRewardsAsTheyRaiseTheBlocks) {
    Tasks t;
    t.game.state.PlayerState.Stats.RebirthCount = 3;
    const GameContent& content = t.game.Content();
    // The first cave's average block price, raised by the income factor for three rebirths.
    // Rewards still based on the plain price would fall short of the range below wherever the
    // factor lifts the minimum above them.
    const double perBlock =
        content.FindCave("C001")->GetAveragePricePerBlock(1) * content.GameData().RebirthIncomeFactor(3);
    int checked = 0;
    for (int draw = 0; draw < 300; ++draw) {
        t.Records().clear();
        t.tasks.GenerateNewCaveTasks("C001", 1);
        const TaskState& r = t.Records()[0];
        const TaskData& d = *content.FindTask(r.Id);
        // Only tasks that destroy blocks for experience are worth perBlock for each unit of the
        // target, so the other draws are passed over.
        if (d.TaskType == TaskType::DestroyBlocks && d.RewardType == TaskRewardType::Experience) {
            ++checked;
            const double worth = perBlock * r.TargetValue / 100.0;
            EXPECT_GE(r.RewardValue, static_cast<int>(d.MinReward * worth));
            EXPECT_LE(r.RewardValue, static_cast<int>(d.MaxReward * worth));
        }
    }
    // Guards against a run in which no fitting task was drawn and nothing was compared.
    EXPECT_GT(checked, 0);
}

TEST(CaveTasks, ACaveNeverShowsOneGoalTwice) {
    Tasks t;
    // Adds depth tasks to those that can be drawn.
    t.game.CompleteTutorial("depth_bar_tutorial");
    // All twelve are drawn in one call, so the drawing has to take account of the records it has
    // just added itself.
    t.tasks.GenerateNewCaveTasks("C001", 12);
    ASSERT_EQ(t.Records().size(), 12u);
    // A goal is the task type together with what it needs. The same type may appear again for
    // another block, but two definitions that ask for the same thing count as a repeat.
    std::set<std::pair<int, std::string>> goals;
    for (const TaskState& record : t.Records()) {
        const TaskType type = t.game.Content().FindTask(record.Id)->TaskType;
        // The second member of the insert result is false when the pair was already in the set.
        EXPECT_TRUE(goals.insert({static_cast<int>(type), record.NeedValue}).second)
            << "twice: " << EnumName(type) << " " << record.NeedValue;
    }
}

TEST(CaveTasks, NoDepthTaskBeforeTheDepthTutorial) {
    Tasks t;
    // One draw could miss the depth task by luck, so the draw is repeated. The tutorial is left
    // undone on purpose.
    for (int draw = 0; draw < 200; ++draw) {
        t.Records().clear();
        t.tasks.GenerateNewCaveTasks("C001", 1);
        ASSERT_EQ(t.Records().size(), 1u);
        EXPECT_NE(t.game.Content().FindTask(t.Records()[0].Id)->TaskType, TaskType::ReachCaveDepth);
    }
}

TEST(CaveTasks, EveryTypeAdvancesWithItsEventAndNotifiesOnce) {
    Tasks t;
    const std::string block = "B001";
    const std::string resource = t.game.Content().FindBlock(block)->ResourceItemData->Id;
    // The order of these records matters: the progress list below is matched to them by position.
    // Targets of 2 are passed by three rounds of events, which shows that counting goes on after
    // completion while the notice comes once.
    t.Add("T001", 2, block);
    t.Add("T005", 2);
    t.Add("T007", 5);
    t.Add("T008", 3, resource);
    t.Add("T009", 2, "C001");
    t.Add("T011", 2);
    t.Add("T012", 2, "G001");
    // These records test the filters. No event here concerns block B002 or a common key, so both
    // must stay at 0 although their types do advance.
    t.Add("T001", 2, "B002");
    t.Add("T003", 2, "Rare");
    t.Add("T003", 1, "Common");
    t.Add("T004", 1, "Rare");
    // The order of the calls in a round decides the order of the completion notices checked at the
    // end.
    for (int i = 0; i < 3; ++i) {
        t.tasks.OnBlockDestroyed(*t.game.Content().FindBlock(block));
        t.tasks.OnHitBlock();
        t.tasks.OnGeodeBroken("G001");
        t.tasks.OnKeyDropped(RarityType::Rare);
    }
    // An epic key must not count for the task that asks for rare ones, which stays at 3.
    t.tasks.OnKeyDropped(RarityType::Epic);
    t.tasks.OnChestOpened(RarityType::Rare);
    t.tasks.OnRecycleResourceItem(resource, 3);
    // A resource that the T008 record does not ask for. It still counts for T007, which reaches 3
    // + 2 = 5 through the two recycling calls.
    t.tasks.OnRecycleResourceItem("R999", 2);
    const std::vector<int> progress = {3, 3, 5, 3, 3, 3, 3, 0, 3, 0, 1};
    for (std::size_t i = 0; i < progress.size(); ++i) {
        EXPECT_EQ(t.Records()[i].CurrentValue, progress[i]) << t.Records()[i].Id;
    }
    // The tasks with a target of 2 that advance finish in the second round, in event order. The
    // chest then finishes T004, the first recycling call T008 and the second T007. The records at
    // 0 are absent.
    EXPECT_EQ(t.completed, (std::vector<std::string>{"T001", "T009", "T005", "T011", "T012", "T003", "T004",
                                                     "T008", "T007"}));
}

// A definition id and a check that its reward, and for items and keys nothing else, has reached
// the game.
struct RewardCase {
    const char* task;
    std::function<bool(const ProgressionTestGame&)> paid;
};

TEST(CaveTasks, CollectingCountsRemovesPaysAndSavesInOneStep) {
    const std::vector<RewardCase> cases = {
        {"T001", [](const auto& g) { return g.state.PlayerState.Experience == 5; }},
        {"T002", [](const auto& g) { return g.state.PlayerState.Money == 5; }},
        {"T003",
         [](const auto& g) {
             // The size is checked as well, so a second item handed out by mistake would fail.
             return g.items.size() == 1 && g.items[0].id == "I003" && g.items[0].count == 5;
         }},
        {"T004", [](const auto& g) { return g.state.PlayerState.Experience == 5; }},
        {"T005",
         [](const auto& g) {
             // Comparing the whole list also rules out extra keys or keys of another rarity.
             return g.keys == std::vector<std::pair<RarityType, int>>{{RarityType::Common, 5}};
         }},
        {"T008",
         [](const auto& g) {
             return g.keys == std::vector<std::pair<RarityType, int>>{{RarityType::Rare, 5}};
         }},
        {"T010",
         [](const auto& g) {
             return g.keys == std::vector<std::pair<RarityType, int>>{{RarityType::Epic, 5}};
         }},
        {"T013",
         [](const auto& g) {
             return g.keys == std::vector<std::pair<RarityType, int>>{{RarityType::Mythical, 5}};
         }},
        {"T014",
         [](const auto& g) {
             return g.keys == std::vector<std::pair<RarityType, int>>{{RarityType::Legendary, 5}};
         }},
    };
    for (const RewardCase& c : cases) {
        // A new game for each case, so that rewards, saves and counters start from nothing.
        Tasks t;
        // One short of the target. The refused attempt must leave the record in place, as the next
        // step raises its progress and tries the same index again.
        t.Add(c.task, 4).CurrentValue = 3;
        EXPECT_FALSE(t.tasks.TakeReward(0)) << "short of its target";
        t.Records()[0].CurrentValue = 4;
        EXPECT_TRUE(t.tasks.TakeReward(0)) << c.task;
        EXPECT_TRUE(c.paid(t.game)) << c.task;
        ASSERT_EQ(t.Records().size(), 1u) << "a new task of the cave takes the collected one's place";
        // The collected task belonged to C001, so its replacement must as well, and it starts
        // without progress.
        EXPECT_EQ(t.Records()[0].FilterType, TaskFilterType::C001);
        EXPECT_EQ(t.Records()[0].CurrentValue, 0);
        EXPECT_EQ(t.game.state.PlayerState.Stats.CompletedTasks, 1);
        // One save covers the whole collection, and the refused attempt before it must not have
        // saved at all.
        EXPECT_EQ(t.game.saves, 1);
        EXPECT_EQ(t.game.state.PlayerState.Stats.CompletedTasks, 1) << "paid once";
    }
}

TEST(CaveTasks, RepairGivesOpenedCavesTheirTasksUntilTheFirstRewardIsCollected) {
    Tasks t;
    PlayerState& player = t.game.state.PlayerState;
    // Both the level and the state of the second cave are set, so the player has two opened caves
    // when the repair runs.
    player.CaveLevel = 2;
    player.CaveStates.push_back(ProgressionTestGame::Cave("C002"));
    t.tasks.RepairCaveTasks();
    EXPECT_TRUE(t.Records().empty()) << "the tasks tutorial has not introduced them yet";
    t.game.CompleteTutorial("tasks_tutorial");
    // Gives the second cave a task of its own before the repair.
    t.Add("T001", 10).FilterType = TaskFilterType::C002;
    t.tasks.RepairCaveTasks();
    // Three new tasks for C001 plus the one already there for C002. The repair fills a cave that
    // has no tasks but does not top up one that has some, or there would be six.
    ASSERT_EQ(t.Records().size(), 4u);
    EXPECT_EQ(std::count_if(t.Records().begin(), t.Records().end(),
                            [](const TaskState& r) { return r.FilterType == TaskFilterType::C001; }),
              3);
    t.Records().clear();
    // A single collected reward turns the repair off, even though the list is empty again and the
    // tutorial is done.
    player.Stats.CompletedTasks = 1;
    t.tasks.RepairCaveTasks();
    EXPECT_TRUE(t.Records().empty()) << "collected tasks are not drawn again";
}

} // namespace
} // namespace Brannok
