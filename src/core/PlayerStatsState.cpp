/*
 * Converts the lifetime counters to and from JSON, one key per counter. Writing and reading list
 * the same keys by hand, so a new counter has to be added to both or its value is lost between a
 * save and a load.
 */
#include "core/PlayerStatsState.h"

namespace Brannok {

// The form goes unchanged to every counter: Saved stores the secure integer's own JSON, anything
// else the plain number.
Json PlayerStatsState::ToJson(JsonForm form) const {
    Json j = Json::object();
    j["BlockDestroyed"] = RecordJson::Write(BlockDestroyed, form);
    j["ClickCount"] = RecordJson::Write(ClickCount, form);
    j["RecycleItemsCount"] = RecordJson::Write(RecycleItemsCount, form);
    j["PlacedItemsToStorage"] = RecordJson::Write(PlacedItemsToStorage, form);
    j["RebirthCount"] = RecordJson::Write(RebirthCount, form);
    j["CombineRuneCount"] = RecordJson::Write(CombineRuneCount, form);
    j["CompletedTasks"] = RecordJson::Write(CompletedTasks, form);
    j["UseDynamiteCount"] = RecordJson::Write(UseDynamiteCount, form);
    j["ChestOpenedCount"] = RecordJson::Write(ChestOpenedCount, form);
    j["ExchangedKeyCount"] = RecordJson::Write(ExchangedKeyCount, form);
    j["BuyItemsInGameShop"] = RecordJson::Write(BuyItemsInGameShop, form);
    j["GameShopUpdateItemsCount"] = RecordJson::Write(GameShopUpdateItemsCount, form);
    j["BreakRuneCount"] = RecordJson::Write(BreakRuneCount, form);
    j["SellItemsCount"] = RecordJson::Write(SellItemsCount, form);
    j["UseBoostersCount"] = RecordJson::Write(UseBoostersCount, form);
    j["DeleteItemsCount"] = RecordJson::Write(DeleteItemsCount, form);
    return j;
}

// Builds a fresh record and returns it only when every counter was read; a bad value throws
// instead, so no half-read record reaches the caller.
PlayerStatsState PlayerStatsState::FromJson(const Json& j) {
    // Checked first so that a wrong JSON type is reported under the record's name rather than a
    // key's.
    RecordJson::RequireObject(j, "PlayerStatsState");
    // Counters whose key is missing keep the value set here, which lets JSON without a newer
    // counter still load.
    PlayerStatsState state;
    RecordJson::Read(j, "BlockDestroyed", state.BlockDestroyed);
    RecordJson::Read(j, "ClickCount", state.ClickCount);
    RecordJson::Read(j, "RecycleItemsCount", state.RecycleItemsCount);
    RecordJson::Read(j, "PlacedItemsToStorage", state.PlacedItemsToStorage);
    RecordJson::Read(j, "RebirthCount", state.RebirthCount);
    RecordJson::Read(j, "CombineRuneCount", state.CombineRuneCount);
    RecordJson::Read(j, "CompletedTasks", state.CompletedTasks);
    RecordJson::Read(j, "UseDynamiteCount", state.UseDynamiteCount);
    RecordJson::Read(j, "ChestOpenedCount", state.ChestOpenedCount);
    RecordJson::Read(j, "ExchangedKeyCount", state.ExchangedKeyCount);
    RecordJson::Read(j, "BuyItemsInGameShop", state.BuyItemsInGameShop);
    RecordJson::Read(j, "GameShopUpdateItemsCount", state.GameShopUpdateItemsCount);
    RecordJson::Read(j, "BreakRuneCount", state.BreakRuneCount);
    RecordJson::Read(j, "SellItemsCount", state.SellItemsCount);
    RecordJson::Read(j, "UseBoostersCount", state.UseBoostersCount);
    RecordJson::Read(j, "DeleteItemsCount", state.DeleteItemsCount);
    return state;
}

} // namespace Brannok
