#include "core/PlayerState.h"

namespace Brannok {

Json PlayerState::ToJson(JsonForm form) const {
    Json j = Json::object();
    j["LastDailyRewardTimestamp"] = RecordJson::Write(LastDailyRewardTimestamp, form);
    j["DailyRewardStrike"] = RecordJson::Write(DailyRewardStrike, form);
    j["LastSaveTimestamp"] = RecordJson::Write(LastSaveTimestamp, form);
    j["PlaytimeSeconds"] = RecordJson::Write(PlaytimeSeconds, form);
    j["Money"] = RecordJson::Write(Money, form);
    j["Experience"] = RecordJson::Write(Experience, form);
    j["CaveLevel"] = RecordJson::Write(CaveLevel, form);
    j["CurrentCave"] = CurrentCave;
    j["RebirthPoints"] = RecordJson::Write(RebirthPoints, form);
    j["CommonKeyCount"] = RecordJson::Write(CommonKeyCount, form);
    j["RareKeyCount"] = RecordJson::Write(RareKeyCount, form);
    j["EpicKeyCount"] = RecordJson::Write(EpicKeyCount, form);
    j["MythicalKeyCount"] = RecordJson::Write(MythicalKeyCount, form);
    j["LegendaryKeyCount"] = RecordJson::Write(LegendaryKeyCount, form);
    j["QuickSlots"] = RecordJson::WriteList(QuickSlots, form);
    j["Stats"] = Stats.ToJson(form);
    j["RecyclingState"] = RecyclingState.ToJson(form);
    j["StorageState"] = StorageState.ToJson(form);
    j["GeodeBreak"] = GeodeBreak.ToJson(form);
    j["PickaxeState"] = PickaxeState ? PickaxeState->ToJson(form) : Brannok::PickaxeState().ToJson(form);
    j["GameShop"] = GameShop ? GameShop->ToJson(form) : GameShopState().ToJson(form);
    j["BoosterStates"] = RecordJson::WriteList(BoosterStates, form);
    j["RebirthUpgradeStates"] = RecordJson::WriteList(RebirthUpgradeStates, form);
    j["CaveStates"] = RecordJson::WriteList(CaveStates, form);
    j["Items"] = RecordJson::WriteList(Items, form);
    j["ResourceItems"] = RecordJson::WriteList(ResourceItems, form);
    j["CraftedItemsIds"] = RecordJson::WriteList(CraftedItemsIds, form);
    j["Tasks"] = RecordJson::WriteList(Tasks, form);
    j["CompletedTutorialsIds"] = RecordJson::WriteList(CompletedTutorialsIds, form);
    return j;
}

PlayerState PlayerState::FromJson(const Json& j) {
    RecordJson::RequireObject(j, "PlayerState");
    PlayerState state;
    RecordJson::Read(j, "LastDailyRewardTimestamp", state.LastDailyRewardTimestamp);
    RecordJson::Read(j, "DailyRewardStrike", state.DailyRewardStrike);
    RecordJson::Read(j, "LastSaveTimestamp", state.LastSaveTimestamp);
    RecordJson::Read(j, "PlaytimeSeconds", state.PlaytimeSeconds);
    RecordJson::Read(j, "Money", state.Money);
    RecordJson::Read(j, "Experience", state.Experience);
    RecordJson::Read(j, "CaveLevel", state.CaveLevel);
    RecordJson::Read(j, "CurrentCave", state.CurrentCave);
    RecordJson::Read(j, "RebirthPoints", state.RebirthPoints);
    RecordJson::Read(j, "CommonKeyCount", state.CommonKeyCount);
    RecordJson::Read(j, "RareKeyCount", state.RareKeyCount);
    RecordJson::Read(j, "EpicKeyCount", state.EpicKeyCount);
    RecordJson::Read(j, "MythicalKeyCount", state.MythicalKeyCount);
    RecordJson::Read(j, "LegendaryKeyCount", state.LegendaryKeyCount);
    RecordJson::Read(j, "QuickSlots", state.QuickSlots);
    RecordJson::ReadRecord(j, "Stats", state.Stats);
    RecordJson::ReadRecord(j, "RecyclingState", state.RecyclingState);
    RecordJson::ReadRecord(j, "StorageState", state.StorageState);
    RecordJson::ReadRecord(j, "GeodeBreak", state.GeodeBreak);
    // A null pickaxe stays absent, like a missing one: loading repairs it to a new game's pickaxe.
    if (const Json* value = RecordJson::Find(j, "PickaxeState"); value != nullptr && !value->is_null()) {
        state.PickaxeState = Brannok::PickaxeState::FromJson(*value);
    }
    if (const Json* value = RecordJson::Find(j, "GameShop")) {
        state.GameShop = value->is_null() ? GameShopState() : GameShopState::FromJson(*value);
    }
    RecordJson::ReadList(j, "BoosterStates", state.BoosterStates);
    RecordJson::ReadList(j, "RebirthUpgradeStates", state.RebirthUpgradeStates);
    RecordJson::ReadList(j, "CaveStates", state.CaveStates);
    RecordJson::ReadList(j, "Items", state.Items);
    RecordJson::ReadList(j, "ResourceItems", state.ResourceItems);
    RecordJson::Read(j, "CraftedItemsIds", state.CraftedItemsIds);
    RecordJson::ReadList(j, "Tasks", state.Tasks);
    RecordJson::Read(j, "CompletedTutorialsIds", state.CompletedTutorialsIds);
    return state;
}

bool PlayerState::operator==(const PlayerState& other) const {
    return LastDailyRewardTimestamp == other.LastDailyRewardTimestamp &&
           DailyRewardStrike == other.DailyRewardStrike && LastSaveTimestamp == other.LastSaveTimestamp &&
           PlaytimeSeconds == other.PlaytimeSeconds && Money == other.Money &&
           Experience == other.Experience && CaveLevel == other.CaveLevel &&
           CurrentCave == other.CurrentCave && RebirthPoints == other.RebirthPoints &&
           CommonKeyCount == other.CommonKeyCount && RareKeyCount == other.RareKeyCount &&
           EpicKeyCount == other.EpicKeyCount && MythicalKeyCount == other.MythicalKeyCount &&
           LegendaryKeyCount == other.LegendaryKeyCount && QuickSlots == other.QuickSlots &&
           Stats == other.Stats && RecyclingState == other.RecyclingState &&
           StorageState == other.StorageState && GeodeBreak == other.GeodeBreak &&
           PickaxeState.value_or(Brannok::PickaxeState()) ==
               other.PickaxeState.value_or(Brannok::PickaxeState()) &&
           GameShop.value_or(GameShopState()) == other.GameShop.value_or(GameShopState()) &&
           BoosterStates == other.BoosterStates && RebirthUpgradeStates == other.RebirthUpgradeStates &&
           CaveStates == other.CaveStates && Items == other.Items && ResourceItems == other.ResourceItems &&
           CraftedItemsIds == other.CraftedItemsIds && Tasks == other.Tasks &&
           CompletedTutorialsIds == other.CompletedTutorialsIds;
}

} // namespace Brannok
