/*
 * Draws cave tasks from the content's definitions, counts the player's actions into them and draws
 * a replacement when one from an open cave is collected. GenerateNewCaveTasks and NewRecord turn
 * definitions into records in the player state's Tasks list, which the other methods read and
 * change in place. The event handlers give Advance a test for the records an action concerns;
 * Advance adds the progress and announces completion but pays nothing. TakeReward pays later, by
 * position in the list, and Refill then starts the drawing again. Positions shift when a record is
 * removed, so an index holds only until the list changes.
 */
#include "progression/CaveTasks.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "content/BlockData.h"
#include "content/CaveData.h"
#include "content/GameContent.h"
#include "content/GameData.h"
#include "content/GeodeItemData.h"
#include "content/ResourceItemData.h"
#include "core/GameState.h"
#include "core/helpers/TruncateToInt.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "progression/AchievementManager.h"
#include "progression/ProgressionGame.h"

namespace Brannok {

namespace {

using Helpers::SaturatingAdd;
using Helpers::TruncateToInt;

// Draws of one call give up after this many misses in a row (content whose look-ups always fail).
constexpr int MAX_MISSED_DRAWS = 100;
// The gift item a Gift reward adds.
constexpr const char* GIFT_ITEM_ID = "I003";

// Rarities a key or chest task may ask for: Common, Rare or Epic.
constexpr int TASK_RARITY_COUNT = 3;

// Doubles as the completion test of OnRecycleResourceItem, so recycling one resource can also
// announce a finished, still unannounced task for another.
bool IsRecycleTask(const TaskData& data) {
    return data.TaskType == TaskType::RecycleAnyResources || data.TaskType == TaskType::RecycleFixedResources;
}

// True when a record of the same cave already asks for the same thing (the same kind and the same block,
// resource, geode or rarity), so a cave never shows one goal twice.
bool SameGoalOpen(const std::vector<TaskState>& tasks, const GameContent& content, const TaskData& data,
                  const TaskState& record) {
    // Definition ids are not compared, so two definitions of one kind with the same NeedValue
    // count as one goal even if their targets differ. An open record whose definition is not found
    // blocks nothing.
    return std::any_of(tasks.begin(), tasks.end(), [&](const TaskState& open) {
        const TaskData* openData = content.FindTask(open.Id);
        return open.FilterType == record.FilterType && open.NeedValue == record.NeedValue &&
               openData != nullptr && openData->TaskType == data.TaskType;
    });
}

} // namespace

CaveTasks::CaveTasks(ProgressionGame& game, AchievementManager& achievements)
    : _game(game), _achievements(achievements) {}

// Matches the upper-cased cave id against the filter names. All and Daily stand for no single
// cave, so they give no filter, just like an unknown id.
std::optional<TaskFilterType> CaveTasks::FilterOf(const std::string& caveId) {
    std::string upper = caveId;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    const auto filter = ParseEnum<TaskFilterType>(upper);
    if (!filter || *filter == TaskFilterType::All || *filter == TaskFilterType::Daily) {
        return std::nullopt;
    }
    return filter;
}

// Skips the leading C and reads digits up to the first other character: "C012" goes 0, 1, 12. With
// nothing after the C, start is npos, the loop does not run and the result is 0.
int CaveTasks::CaveNumber(const std::string& caveId) {
    const std::size_t start = caveId.find_first_not_of('C');
    int number = 0;
    for (std::size_t i = start; i < caveId.size() && std::isdigit(static_cast<unsigned char>(caveId[i]));
         ++i) {
        number = number * 10 + (caveId[i] - '0');
    }
    return number;
}

// Draws definitions at random and rejects the unusable ones until count records are added or too
// many draws in a row miss. An unknown cave, a missing filter, no cave definitions or a count of 0
// or less changes nothing and raises no event.
void CaveTasks::GenerateNewCaveTasks(const std::string& caveId, int count) {
    const CaveData* cave = _game.Content().FindCave(caveId);
    const std::optional<TaskFilterType> filter = FilterOf(caveId);
    std::vector<const TaskData*> definitions;
    for (const TaskData& data : _game.Content().Tasks()) {
        if (data.TaskCategory == TaskCategory::Cave) {
            definitions.push_back(&data);
        }
    }
    if (cave == nullptr || !filter || definitions.empty() || count <= 0) {
        return;
    }
    const bool depthAllowed = _game.IsTutorialCompleted("depth_bar_tutorial");
    auto& tasks = _game.State().PlayerState.Tasks;
    int added = 0;
    for (int misses = 0; added < count && misses < MAX_MISSED_DRAWS;) {
        // The index needs Range's upper bound to be exclusive; size() itself would lie past the
        // end.
        const TaskData& data = *definitions[static_cast<std::size_t>(
            _game.Random().Range(0, static_cast<int>(definitions.size())))];
        std::optional<TaskState> record;
        if (data.TaskType != TaskType::ReachCaveDepth || depthAllowed) {
            record = NewRecord(data, *cave, *filter);
        }
        // A depth task drawn before its tutorial, content that lacks what the task needs and a
        // repeated goal all count as misses, which is what ends the loop when no new goal is left.
        if (!record || SameGoalOpen(tasks, _game.Content(), data, *record)) {
            ++misses;
            continue;
        }
        tasks.push_back(std::move(*record));
        ++added;
        misses = 0;
    }
    // Records already added stay in the list when the draws run out.
    if (added < count) {
        Engine::Log::Error("Tasks: the content gave only " + std::to_string(added) + " of " +
                           std::to_string(count) + " tasks for " + caveId);
    }
    onTasksChanged.Raise();
}

// Builds a record for one definition, scaled by the cave's number, or returns nothing when the
// cave lacks the block, resource or geode the task would name.
std::optional<TaskState> CaveTasks::NewRecord(const TaskData& data, const CaveData& cave,
                                              TaskFilterType filter) {
    Engine::Random& random = _game.Random();
    const int n = CaveNumber(cave.Id);
    TaskState record;
    record.Id = data.Id;
    record.FilterType = filter;
    // Reward and target are drawn before the switch, in this order and for every kind. Reordering
    // them would change the tasks a seeded run produces.
    const int reward = data.Reward(random);
    const int t = data.TargetValue(random);
    switch (data.TaskType) {
    case TaskType::DestroyBlocks: {
        const BlockData* block = cave.GetRandomBlockData(random);
        if (block == nullptr) {
            return std::nullopt;
        }
        record.NeedValue = block->Id;
        // Multiplying as double keeps a large product from overflowing int before the conversion.
        // Cave number 3 with t = 50 asks for 150 blocks.
        record.TargetValue = TruncateToInt(static_cast<double>(n) * t);
        break;
    }
    case TaskType::ClickCount:
        record.TargetValue = TruncateToInt(static_cast<double>(n) * t);
        break;
    case TaskType::RecycleAnyResources:
    case TaskType::BreakAnyGeode:
        // Grows by half of t per cave number: for t = 10, cave 1 asks for 15 and cave 3 for 25.
        record.TargetValue = TruncateToInt((0.5 * n + 1) * t);
        break;
    case TaskType::RecycleFixedResources: {
        const BlockData* block = cave.GetRandomBlockData(random);
        if (block == nullptr || block->ResourceItemData == nullptr) {
            return std::nullopt;
        }
        record.NeedValue = block->ResourceItemData->Id;
        record.TargetValue = t;
        break;
    }
    case TaskType::ReachCaveDepth: {
        // The record counts metres from the depth the cave has now, so its bar starts there.
        const CaveState* state = _game.GetCaveState(cave.Id);
        const int depth = state != nullptr ? state->CurrentDepth : 0;
        record.NeedValue = cave.Id;
        record.CurrentValue = depth;
        // At depth 40 with t = 25 the record runs from 40 to 65.
        record.TargetValue = SaturatingAdd(depth, t);
        break;
    }
    case TaskType::BreakFixedGeode:
        if (cave.Geode == nullptr) {
            return std::nullopt;
        }
        record.NeedValue = cave.Geode->Id;
        record.TargetValue = t;
        break;
    case TaskType::DropKeys:
    case TaskType::OpenChests: {
        const int e = random.Range(0, TASK_RARITY_COUNT);
        // The rarity is stored by name, and AdvanceRarityTasks parses it back when a key drops or
        // a chest opens.
        record.NeedValue = std::string(EnumName(static_cast<RarityType>(e)));
        // Rarer goals ask for fewer: the divisor is 2, 4 or 6, so t = 12 gives 6, 3 or 2. The
        // lower bound matters for small t, as 3 / 6 would give a target of 0, complete from the
        // start.
        record.TargetValue = std::max(1, t / (2 * e + 2));
        break;
    }
    }
    // A depth task asks for t more metres; every other task for its whole target.
    const int asked = data.TaskType == TaskType::ReachCaveDepth ? t : record.TargetValue;
    record.RewardValue = RewardValue(data, cave, reward, asked);
    return record;
}

// Fixes the payout when the task is drawn, so later changes of cave level or rebirths do not alter
// it.
int CaveTasks::RewardValue(const TaskData& data, const CaveData& cave, int reward, int asked) {
    const PlayerState& player = _game.State().PlayerState;
    const Settings::GameData& tuning = _game.Content().GameData();
    const float rebirths = tuning.RebirthIncomeFactor(player.Stats.RebirthCount);
    // Experience and minerals pay the drawn percentage of what the target is worth in the cave's own
    // blocks: its average block experience at its level, or its base money drop.
    switch (data.RewardType) {
    case TaskRewardType::Experience: {
        const CaveState* state = _game.GetCaveState(cave.Id);
        // A cave without a state is priced at level 1.
        const double perBlock = cave.GetAveragePricePerBlock(state != nullptr ? state->Level.Value() : 1);
        // With reward 50, 4 experience per block, a rebirth factor of 1 and 30 asked, this pays
        // 0.5 x 4 x 1 x 30 = 60.
        return TruncateToInt(reward / 100.0 * perBlock * rebirths * asked);
    }
    case TaskRewardType::Minerals: {
        // MineralsScale takes the rebirth count itself, so the rebirths factor is not multiplied
        // in here.
        const double perDrop = static_cast<double>(tuning.BaseDroppedMoneyCount) *
                               tuning.MineralsScale(&cave, player.Stats.RebirthCount);
        return TruncateToInt(reward / 100.0 * perDrop * asked);
    }
    default:
        // For keys and gifts the drawn number is the amount itself, whatever the target.
        return reward;
    }
}

void CaveTasks::RepairCaveTasks() {
    if (_game.IsTutorialCompleted("tasks_tutorial")) {
        DrawMissingCaveTasks();
    }
}

// Gives each opened cave that has no record a full set of tasks, but only while the player has
// collected no task reward. After that, new tasks come through Refill.
void CaveTasks::DrawMissingCaveTasks() {
    const PlayerState& player = _game.State().PlayerState;
    if (player.Stats.CompletedTasks > 0) {
        return;
    }
    const auto& caves = _game.Content().Caves();
    // The level is raised to at least 0 before the cast, because a negative value would turn into
    // a huge unsigned one and count every cave as opened.
    const std::size_t opened =
        std::min(caves.size(), static_cast<std::size_t>(std::max(0, static_cast<int>(player.CaveLevel))));
    for (std::size_t i = 0; i < opened; ++i) {
        const std::optional<TaskFilterType> filter = FilterOf(caves[i].Id);
        const auto& tasks = _game.State().PlayerState.Tasks;
        const bool hasTask = std::any_of(tasks.begin(), tasks.end(),
                                         [&](const TaskState& t) { return t.FilterType == filter; });
        if (filter && !hasTask) {
            GenerateNewCaveTasks(caves[i].Id, TASKS_PER_CAVE);
        }
    }
}

// Adds amount to each record that matches, then announces those that reach their target.
// testCompletion names kinds to check for completion even when the record itself did not match.
// Progress may run past the target, and records with an unknown definition are passed over.
void CaveTasks::Advance(const std::function<bool(const TaskData&, const TaskState&)>& matches, int amount,
                        const std::function<bool(const TaskData&)>& testCompletion) {
    for (TaskState& record : _game.State().PlayerState.Tasks) {
        const TaskData* data = _game.Content().FindTask(record.Id);
        if (data == nullptr) {
            continue;
        }
        const bool matched = matches(*data, record);
        if (matched) {
            record.CurrentValue = SaturatingAdd(record.CurrentValue, amount);
        }
        if ((matched || testCompletion(*data)) && record.CurrentValue >= record.TargetValue &&
            !record.CompleteNotificated) {
            // Set before the event so that a handler leading back here does not announce the task
            // twice. Handlers run inside the loop over the live list and must not add or remove
            // records.
            record.CompleteNotificated = true;
            onTaskCompleted.Raise(*data, record);
        }
    }
}

// Matches on the kind alone, so one hit moves the click tasks of every cave, not just the current
// one.
void CaveTasks::OnHitBlock() {
    Advance([](const TaskData& data, const TaskState&) { return data.TaskType == TaskType::ClickCount; }, 1,
            [](const TaskData&) { return false; });
}

// One block counts as one metre for a depth task, and only in the cave the player is in. Block
// tasks go by block id in whichever cave it falls.
void CaveTasks::OnBlockDestroyed(const BlockData& block) {
    const std::string& current = _game.State().PlayerState.CurrentCave;
    Advance(
        [&](const TaskData& data, const TaskState& record) {
            return (data.TaskType == TaskType::DestroyBlocks && record.NeedValue == block.Id) ||
                   (data.TaskType == TaskType::ReachCaveDepth && record.NeedValue == current);
        },
        1, [](const TaskData&) { return false; });
}

void CaveTasks::OnKeyDropped(RarityType rarity) {
    AdvanceRarityTasks(TaskType::DropKeys, rarity);
}

void CaveTasks::OnChestOpened(RarityType rarity) {
    AdvanceRarityTasks(TaskType::OpenChests, rarity);
}

// A stored name that does not parse as a rarity equals none, so such a record makes no progress.
void CaveTasks::AdvanceRarityTasks(TaskType type, RarityType rarity) {
    Advance(
        [&](const TaskData& data, const TaskState& record) {
            return data.TaskType == type && ParseEnum<RarityType>(record.NeedValue) == rarity;
        },
        1, [](const TaskData&) { return false; });
}

void CaveTasks::OnGeodeBroken(const std::string& geodeId) {
    Advance(
        [&](const TaskData& data, const TaskState& record) {
            return data.TaskType == TaskType::BreakAnyGeode ||
                   (data.TaskType == TaskType::BreakFixedGeode && record.NeedValue == geodeId);
        },
        1, [](const TaskData&) { return false; });
}

void CaveTasks::OnRecycleResourceItem(const std::string& resourceId, int count) {
    Advance(
        [&](const TaskData& data, const TaskState& record) {
            return data.TaskType == TaskType::RecycleAnyResources ||
                   (data.TaskType == TaskType::RecycleFixedResources && record.NeedValue == resourceId);
        },
        count, IsRecycleTask);
}

// Goes by the counted values, not by CompleteNotificated, so a finished task can be collected even
// if it was not announced. A bad index or an unfinished task returns false and changes nothing.
bool CaveTasks::TakeReward(std::size_t index) {
    auto& tasks = _game.State().PlayerState.Tasks;
    if (index >= tasks.size() || tasks[index].CurrentValue < tasks[index].TargetValue) {
        return false;
    }
    // A copy, because the erase and the refill below both change the list and would leave a
    // reference dangling.
    const TaskState record = tasks[index];
    const TaskData* data = _game.Content().FindTask(record.Id);
    _game.RunAtomically([&] {
        auto& completed = _game.State().PlayerState.Stats.CompletedTasks;
        completed += 1;
        _achievements.CheckCompleteTasksCountCondition(completed);
        // Removed before Refill, or SameGoalOpen would still see the collected goal and refuse to
        // draw it again.
        tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(index));
        // A task whose definition is not found is still counted and removed, but pays nothing.
        if (data != nullptr) {
            GrantReward(data->RewardType, record.RewardValue);
        }
        Refill(record.FilterType);
    });
    onTasksChanged.Raise();
    return true;
}

void CaveTasks::Refill(TaskFilterType filter) {
    // A collected task makes room for a new one of its cave while the cave is open in this run.
    const auto& caves = _game.Content().Caves();
    const int opened = std::min<int>(static_cast<int>(caves.size()), _game.State().PlayerState.CaveLevel);
    for (int i = 0; i < opened; ++i) {
        // The filter is all a record keeps of its cave, so the cave is found by comparing filters.
        // If no opened cave matches, nothing is drawn and the list stays one shorter.
        if (FilterOf(caves[static_cast<std::size_t>(i)].Id) == filter) {
            GenerateNewCaveTasks(caves[static_cast<std::size_t>(i)].Id, 1);
            return;
        }
    }
}

void CaveTasks::GrantReward(TaskRewardType type, int value) {
    switch (type) {
    case TaskRewardType::Experience:
        _game.AddExperience(value);
        return;
    case TaskRewardType::Minerals:
        _game.AddMoney(value);
        return;
    case TaskRewardType::CommonKey:
    case TaskRewardType::RareKey:
    case TaskRewardType::EpicKey:
    case TaskRewardType::MythicalKey:
    case TaskRewardType::LegendaryKey:
        // The key's rarity is its distance from CommonKey, so the key rewards must follow
        // RarityType's order without gaps: CommonKey gives 0 and the next one 1.
        _game.AddKey(
            static_cast<RarityType>(static_cast<int>(type) - static_cast<int>(TaskRewardType::CommonKey)),
            value);
        return;
    case TaskRewardType::Gift:
        _game.AddItem(GIFT_ITEM_ID, value, "");
        return;
    }
}

} // namespace Brannok
