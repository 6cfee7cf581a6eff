/*
 * Turns the shop state into JSON and back under the same two keys. Reading checks for an object,
 * then fills a default state.
 */
#include "core/GameShopState.h"

namespace Brannok {

Json GameShopState::ToJson(JsonForm form) const {
    Json j = Json::object();
    // The timestamp and the offers get the same form.
    j["LastUpdateTimestamp"] = RecordJson::Write(LastUpdateTimestamp, form);
    j["Items"] = RecordJson::WriteList(Items, form);
    return j;
}

GameShopState GameShopState::FromJson(const Json& j) {
    RecordJson::RequireObject(j, "GameShopState");
    GameShopState state;
    RecordJson::Read(j, "LastUpdateTimestamp", state.LastUpdateTimestamp);
    RecordJson::ReadList(j, "Items", state.Items);
    return state;
}

} // namespace Brannok
