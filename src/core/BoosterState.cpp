/*
 * Converts a running booster to a JSON object and back; the requested form affects the timestamp
 * only, while the id is written as it is.
 */
#include "core/BoosterState.h"

namespace Brannok {

Json BoosterState::ToJson(JsonForm form) const {
    Json j = Json::object();
    j["Id"] = Id;
    j["ActiveTimestamp"] = RecordJson::Write(ActiveTimestamp, form);
    return j;
}

BoosterState BoosterState::FromJson(const Json& j) {
    RecordJson::RequireObject(j, "BoosterState");
    BoosterState state;
    RecordJson::Read(j, "Id", state.Id);
    RecordJson::Read(j, "ActiveTimestamp", state.ActiveTimestamp);
    return state;
}

} // namespace Brannok
