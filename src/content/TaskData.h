#pragma once

#include <string>

#include "content/EnumNames.h"

namespace Engine {
class Random;
}

namespace Brannok {

// Group of a task definition; the generator draws definitions of the Cave category.
enum class TaskCategory : int { Cave = 0 };

// Names of the task categories.
template <> struct EnumNames<TaskCategory> {
    static constexpr std::array<std::string_view, 1> names = {"Cave"};
};

// What a task counts.
enum class TaskType : int {
    DestroyBlocks = 0,
    DropKeys = 1,
    OpenChests = 2,
    ClickCount = 3,
    RecycleAnyResources = 4,
    RecycleFixedResources = 5,
    ReachCaveDepth = 6,
    BreakAnyGeode = 7,
    BreakFixedGeode = 8
};

// Names of the task types, also used for the term "Tasks/Tasks/" + name.
template <> struct EnumNames<TaskType> {
    static constexpr std::array<std::string_view, 9> names = {
        "DestroyBlocks",         "DropKeys",       "OpenChests",    "ClickCount",     "RecycleAnyResources",
        "RecycleFixedResources", "ReachCaveDepth", "BreakAnyGeode", "BreakFixedGeode"};
};

// What a task pays when collected.
enum class TaskRewardType : int {
    Experience = 0,
    Minerals = 1,
    CommonKey = 2,
    RareKey = 3,
    EpicKey = 4,
    MythicalKey = 5,
    LegendaryKey = 6,
    Gift = 7
};

// Names of the reward types.
template <> struct EnumNames<TaskRewardType> {
    static constexpr std::array<std::string_view, 8> names = {
        "Experience", "Minerals", "CommonKey", "RareKey", "EpicKey", "MythicalKey", "LegendaryKey", "Gift"};
};

// A task definition: what is counted, the range of the target and of the reward.
struct TaskData {
    // Group; only Cave exists.
    Brannok::TaskCategory TaskCategory = Brannok::TaskCategory::Cave;
    // Unique id; a task record refers to its definition by it.
    std::string Id;
    // What is counted.
    Brannok::TaskType TaskType = Brannok::TaskType::DestroyBlocks;
    // Lowest base target (inclusive).
    int MinTargetValue = 1;
    // Highest base target (inclusive).
    int MaxTargetValue = 1;
    // What the reward is.
    TaskRewardType RewardType = TaskRewardType::Experience;
    // Name of the icon shown on the task tab.
    std::string RewardIcon;
    // Lowest base reward (inclusive).
    int MinReward = 1;
    // Highest base reward (inclusive).
    int MaxReward = 1;

    // A fresh uniform draw from MinTargetValue to MaxTargetValue, both included.
    int TargetValue(Engine::Random& random) const;
    // A fresh uniform draw from MinReward to MaxReward, both included.
    int Reward(Engine::Random& random) const;
};

} // namespace Brannok
