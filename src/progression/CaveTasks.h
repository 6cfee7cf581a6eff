#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "content/RarityType.h"
#include "content/TaskData.h"
#include "content/TaskFilterType.h"
#include "platform/engine/Event.h"

namespace Brannok {

class AchievementManager;
class ProgressionGame;
struct BlockData;
struct CaveData;
struct TaskState;

// The cave tasks: three are drawn for a cave when it opens, they advance as the player mines, finds keys,
// opens chests, recycles and breaks geodes, and their rewards are collected from the tasks panel, each
// collected task making room for a new one of its cave. A cave never shows one goal twice, and a task
// pays in proportion to what its target is worth in the cave's blocks. Records of every cave advance, not
// only the current one's; a record that reaches its target raises onTaskCompleted once.
class CaveTasks {
public:
    // Tasks drawn for each newly opened cave.
    static constexpr int TASKS_PER_CAVE = 3;

    // Works on the game's task list; both must outlive the tasks.
    CaveTasks(ProgressionGame& game, AchievementManager& achievements);

    // Appends count new records for the cave (nothing for an unknown cave or a cave id that names no
    // task filter); depth tasks are drawn only once "depth_bar_tutorial" is completed.
    void GenerateNewCaveTasks(const std::string& caveId, int count);
    // Gives every opened cave without a task its three tasks, as long as no task reward has ever been
    // collected (so collected tasks are never drawn again): run when the tasks tutorial ends.
    void DrawMissingCaveTasks();
    // DrawMissingCaveTasks once the tasks have been introduced ("tasks_tutorial" completed): at load it
    // mends saves made before tasks were drawn.
    void RepairCaveTasks();

    // One tap on the block: click tasks.
    void OnHitBlock();
    // A destroyed block: tasks for its id, and depth tasks of the current cave.
    void OnBlockDestroyed(const BlockData& block);
    // A mined key: key tasks of its rarity.
    void OnKeyDropped(RarityType rarity);
    // An opened chest: chest tasks of its rarity.
    void OnChestOpened(RarityType rarity);
    // A broken geode: any-geode tasks and those for its id.
    void OnGeodeBroken(const std::string& geodeId);
    // count units of a resource recycled: any-resource tasks and those for its id.
    void OnRecycleResourceItem(const std::string& resourceId, int count);

    // Collects the reward of the record at the position (its target reached): counts it, removes it,
    // pays it, draws a new task for its cave and saves, all in one step. False (nothing changes) for a
    // position out of range or a record short of its target.
    bool TakeReward(std::size_t index);

    // The task filter of a cave id (the value named like the id in upper case), if any.
    static std::optional<TaskFilterType> FilterOf(const std::string& caveId);
    // The cave number of an id: the digits after its leading "C"s ("C003" gives 3).
    static int CaveNumber(const std::string& caveId);

    // Raised once per record when it reaches its target, with its definition.
    Engine::Event<const TaskData&, const TaskState&> onTaskCompleted;
    // Raised when records were added or removed.
    Engine::Event<> onTasksChanged;

private:
    // Adds amount to every record the predicate matches, then raises the completion of those the
    // completion predicate names (matching or not).
    void Advance(const std::function<bool(const TaskData&, const TaskState&)>& matches, int amount,
                 const std::function<bool(const TaskData&)>& testCompletion);
    // Adds 1 to every record of the type whose NeedValue names the rarity.
    void AdvanceRarityTasks(TaskType type, RarityType rarity);
    // A new record of the definition for the cave; nothing when its look-ups fail (the caller redraws).
    std::optional<TaskState> NewRecord(const TaskData& data, const CaveData& cave, TaskFilterType filter);
    // The reward of a new record: for experience and minerals the drawn percentage of what `asked`
    // units of the target are worth in the cave's blocks, else the drawn count.
    int RewardValue(const TaskData& data, const CaveData& cave, int reward, int asked);
    // Draws one new task for the cave of the filter when that cave is open.
    void Refill(TaskFilterType filter);
    // Pays a reward of the type.
    void GrantReward(TaskRewardType type, int value);

    ProgressionGame& _game;
    AchievementManager& _achievements;
};

} // namespace Brannok
