#pragma once

#include <cstdint>
#include <string>

#include "content/TaskFilterType.h"
#include "core/RecordJson.h"

namespace Brannok {

// One open or finished cave task.
struct TaskState {
    // Task definition id.
    std::string Id;
    // Tasks-panel filter the task is listed under (its cave).
    TaskFilterType FilterType = TaskFilterType::All;
    // What the task refers to: a block, resource, geode or cave id, or a rarity name.
    std::string NeedValue;
    // The completion notice was shown.
    bool CompleteNotificated = false;
    // Progress so far.
    std::int32_t CurrentValue = 0;
    // Progress that completes the task.
    std::int32_t TargetValue = 0;
    // Reward paid when the task is taken.
    std::int32_t RewardValue = 0;

    // The saved object (or its plain view), fields in declared order, the filter as its integer value.
    Json ToJson(JsonForm form = JsonForm::Saved) const;
    // Reads a saved object; throws std::invalid_argument when it has the wrong shape.
    static TaskState FromJson(const Json& j);
    // Field-for-field equality.
    bool operator==(const TaskState&) const = default;
};

} // namespace Brannok
