/*
 * Converts a cave task to and from a JSON object, holding its filter as a number. Reading fills a
 * fresh TaskState key by key and throws on a filter outside the known range.
 */
#include "core/TaskState.h"

#include <stdexcept>

namespace Brannok {

// The form goes unused because no field here is written through RecordJson::Write.
Json TaskState::ToJson(JsonForm /*form*/) const {
    Json j = Json::object();
    j["Id"] = Id;
    j["FilterType"] = static_cast<std::int32_t>(FilterType);
    j["NeedValue"] = NeedValue;
    j["CompleteNotificated"] = CompleteNotificated;
    j["CurrentValue"] = CurrentValue;
    j["TargetValue"] = TargetValue;
    j["RewardValue"] = RewardValue;
    return j;
}

TaskState TaskState::FromJson(const Json& j) {
    RecordJson::RequireObject(j, "TaskState");
    TaskState state;
    RecordJson::Read(j, "Id", state.Id);
    std::int32_t filter = static_cast<std::int32_t>(state.FilterType);
    RecordJson::Read(j, "FilterType", filter);
    // The range is checked before the cast so that no unnamed filter enters the state: with N
    // names, 0 to N-1 pass, while -1 and N throw.
    if (filter < 0 || filter >= static_cast<std::int32_t>(EnumNames<TaskFilterType>::names.size())) {
        throw std::invalid_argument("\"FilterType\": no task filter has the value " + std::to_string(filter));
    }
    state.FilterType = static_cast<TaskFilterType>(filter);
    RecordJson::Read(j, "NeedValue", state.NeedValue);
    RecordJson::Read(j, "CompleteNotificated", state.CompleteNotificated);
    RecordJson::Read(j, "CurrentValue", state.CurrentValue);
    RecordJson::Read(j, "TargetValue", state.TargetValue);
    RecordJson::Read(j, "RewardValue", state.RewardValue);
    return state;
}

} // namespace Brannok
