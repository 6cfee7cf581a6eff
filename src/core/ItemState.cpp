/*
 * Writes one inventory stack as JSON and reads it back under the same keys.
 */
#include "core/ItemState.h"

namespace Brannok {

Json ItemState::ToJson(JsonForm form) const {
    Json j = Json::object();
    j["Id"] = Id;
    // The count alone depends on the form; both strings are written as they stand.
    j["Count"] = RecordJson::Write(Count, form);
    j["CustomValue"] = CustomValue;
    return j;
}

ItemState ItemState::FromJson(const Json& j) {
    RecordJson::RequireObject(j, "ItemState");
    ItemState state;
    RecordJson::Read(j, "Id", state.Id);
    RecordJson::Read(j, "Count", state.Count);
    RecordJson::Read(j, "CustomValue", state.CustomValue);
    return state;
}

} // namespace Brannok
