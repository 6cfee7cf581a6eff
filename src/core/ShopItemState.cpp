/*
 * Converts one shop offer to and from a JSON object with four keys. The caller's form affects
 * Count and Price alone, since Id and CustomValue are assigned as they are; both directions must
 * use the same keys.
 */
#include "core/ShopItemState.h"

namespace Brannok {

Json ShopItemState::ToJson(JsonForm form) const {
    Json j = Json::object();
    j["Id"] = Id;
    j["Count"] = RecordJson::Write(Count, form);
    j["Price"] = RecordJson::Write(Price, form);
    j["CustomValue"] = CustomValue;
    return j;
}

ShopItemState ShopItemState::FromJson(const Json& j) {
    RecordJson::RequireObject(j, "ShopItemState");
    ShopItemState state;
    RecordJson::Read(j, "Id", state.Id);
    RecordJson::Read(j, "Count", state.Count);
    RecordJson::Read(j, "Price", state.Price);
    RecordJson::Read(j, "CustomValue", state.CustomValue);
    return state;
}

} // namespace Brannok
