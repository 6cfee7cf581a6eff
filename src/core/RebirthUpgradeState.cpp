/*
 * Converts an upgrade level record to and from JSON, with the level in the requested form and the
 * id as plain text.
 */
#include "core/RebirthUpgradeState.h"

namespace Brannok {

Json RebirthUpgradeState::ToJson(JsonForm form) const {
    Json j = Json::object();
    j["Id"] = Id;
    j["Level"] = RecordJson::Write(Level, form);
    return j;
}

RebirthUpgradeState RebirthUpgradeState::FromJson(const Json& j) {
    RecordJson::RequireObject(j, "RebirthUpgradeState");
    // A missing key keeps its default.
    RebirthUpgradeState state;
    RecordJson::Read(j, "Id", state.Id);
    RecordJson::Read(j, "Level", state.Level);
    return state;
}

} // namespace Brannok
