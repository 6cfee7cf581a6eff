#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "content/TaskData.h"
#include "core/GameManagerHarness.h"

namespace Brannok {
namespace {

using Testing::GameManagerHarness;

// The id of a task definition of the type in the content.
std::string TaskOfType(const GameManager& game, TaskType type) {
    for (const TaskData& task : game.Tasks()) {
        if (task.TaskType == type) {
            return task.Id;
        }
    }
    return "";
}

TaskState Task(const std::string& id, const std::string& need, int target) {
    TaskState task;
    task.Id = id;
    task.NeedValue = need;
    task.TargetValue = target;
    return task;
}

TEST(GameManagerKeysTest, AddKeyOfZeroRaisesNothingAndCountsNeverWrap) {
    GameManagerHarness harness;
    GameManager& game = harness.Start();
    int raised = 0;
    auto sub = game.onKeyChanged.Subscribe([&] { ++raised; });
    game.AddKey(RarityType::Rare, 0);
    EXPECT_EQ(raised, 0);
    game.AddKey(RarityType::Rare, std::numeric_limits<int>::max());
    game.AddKey(RarityType::Rare, 5);
    EXPECT_EQ(game.GetPlayerKeyCount(RarityType::Rare), std::numeric_limits<int>::max());
    EXPECT_EQ(game.GetPlayerKeyCount(static_cast<RarityType>(9)), 0);
    EXPECT_EQ(raised, 2);
}

// Key drops and chest openings advance only their own kind of task of their own rarity; a completed task
// keeps counting and is announced once.
TEST(GameManagerKeysTest, KeyAndChestEventsAdvanceTheirTasksOfTheirRarity) {
    GameManagerHarness harness;
    GameManager& game = harness.Start();
    const std::string dropKeys = TaskOfType(game, TaskType::DropKeys);
    const std::string openChests = TaskOfType(game, TaskType::OpenChests);
    ASSERT_FALSE(dropKeys.empty());
    ASSERT_FALSE(openChests.empty());
    auto& tasks = game.GameState().PlayerState.Tasks;
    tasks = {Task(dropKeys, "Rare", 2), Task(dropKeys, "Common", 1), Task(openChests, "Rare", 1)};
    std::vector<std::string> announced;
    auto sub = game.onTaskCompleted.Subscribe([&](const TaskData& definition, const TaskState& state) {
        announced.push_back(definition.Id + state.NeedValue);
    });

    game.OnKeyDropped(RarityType::Rare);
    game.OnKeyDropped(RarityType::Rare);
    game.OnKeyDropped(RarityType::Rare);
    game.OnKeyDropped(RarityType::Epic);
    game.OnChestOpened(RarityType::Rare);

    EXPECT_EQ(tasks[0].CurrentValue, 3);
    EXPECT_TRUE(tasks[0].CompleteNotificated);
    EXPECT_EQ(tasks[1].CurrentValue, 0);
    EXPECT_FALSE(tasks[1].CompleteNotificated);
    EXPECT_EQ(tasks[2].CurrentValue, 1);
    EXPECT_EQ(announced, (std::vector<std::string>{dropKeys + "Rare", openChests + "Rare"}));
}

} // namespace
} // namespace Brannok
