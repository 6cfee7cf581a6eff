/*
 * Converts the storage record to and from a JSON object; the form reaches the experience rate
 * alone, while Level is written as a plain number.
 */
#include "core/StorageState.h"

namespace Brannok {

Json StorageState::ToJson(JsonForm form) const {
    Json j = Json::object();
    j["Level"] = Level;
    j["ExperiencePerSecond"] = RecordJson::Write(ExperiencePerSecond, form);
    return j;
}

StorageState StorageState::FromJson(const Json& j) {
    RecordJson::RequireObject(j, "StorageState");
    StorageState state;
    RecordJson::Read(j, "Level", state.Level);
    RecordJson::Read(j, "ExperiencePerSecond", state.ExperiencePerSecond);
    return state;
}

} // namespace Brannok
