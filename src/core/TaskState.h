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

    // The record's name in error messages.
    static constexpr const char* RECORD_NAME = "TaskState";
    // Visits every saved field with its key, in saved order.
    template <class Self, class Visit> static void Fields(Self& self, Visit&& visit) {
        visit("Id", self.Id);
        visit("FilterType",
              EnumField{self.FilterType, static_cast<std::int32_t>(EnumNames<TaskFilterType>::names.size())});
        visit("NeedValue", self.NeedValue);
        visit("CompleteNotificated", self.CompleteNotificated);
        visit("CurrentValue", self.CurrentValue);
        visit("TargetValue", self.TargetValue);
        visit("RewardValue", self.RewardValue);
    }
    // Field-for-field equality.
    bool operator==(const TaskState&) const = default;
};

} // namespace Brannok
