/*
 * Writes the two geode slots as JSON strings and reads them back under the same keys.
 */
#include "core/GeodeBreakState.h"

namespace Brannok {

// The form is not used, so the output is the same for each one.
Json GeodeBreakState::ToJson(JsonForm /*form*/) const {
    Json j = Json::object();
    j["MainGeodeItemId"] = MainGeodeItemId;
    j["ActiveGeodeItemId"] = ActiveGeodeItemId;
    return j;
}

GeodeBreakState GeodeBreakState::FromJson(const Json& j) {
    RecordJson::RequireObject(j, "GeodeBreakState");
    GeodeBreakState state;
    RecordJson::Read(j, "MainGeodeItemId", state.MainGeodeItemId);
    RecordJson::Read(j, "ActiveGeodeItemId", state.ActiveGeodeItemId);
    return state;
}

} // namespace Brannok
