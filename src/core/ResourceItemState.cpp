/*
 * Converts one stack to a JSON object and back; only the count depends on the requested form, and
 * reading starts from a default stack.
 */
#include "core/ResourceItemState.h"

namespace Brannok {

Json ResourceItemState::ToJson(JsonForm form) const {
    Json j = Json::object();
    j["Id"] = Id;
    j["Count"] = RecordJson::Write(Count, form);
    return j;
}

ResourceItemState ResourceItemState::FromJson(const Json& j) {
    RecordJson::RequireObject(j, "ResourceItemState");
    ResourceItemState state;
    RecordJson::Read(j, "Id", state.Id);
    RecordJson::Read(j, "Count", state.Count);
    return state;
}

} // namespace Brannok
