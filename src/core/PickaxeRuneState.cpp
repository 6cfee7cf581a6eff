/*
 * Converts a rune record to and from JSON; the level follows the requested form, while the id is
 * always plain text.
 */
#include "core/PickaxeRuneState.h"

namespace Brannok {

Json PickaxeRuneState::ToJson(JsonForm form) const {
    Json j = Json::object();
    j["Id"] = Id;
    j["Level"] = RecordJson::Write(Level, form);
    return j;
}

PickaxeRuneState PickaxeRuneState::FromJson(const Json& j) {
    RecordJson::RequireObject(j, "PickaxeRuneState");
    // Keys missing from the JSON keep this default.
    PickaxeRuneState state;
    RecordJson::Read(j, "Id", state.Id);
    RecordJson::Read(j, "Level", state.Level);
    return state;
}

} // namespace Brannok
