/*
 * Decides whether two player states hold the same progress, stopping at the first difference. The
 * comparison is written out by hand because the pickaxe and the shop may be absent, which a
 * defaulted one would tell apart from a default record. A new field must therefore be added here
 * as well as to Fields.
 */
#include "core/PlayerState.h"

namespace Brannok {

bool PlayerState::operator==(const PlayerState& other) const {
    // Types are written as Brannok::PickaxeState where a member of the same name hides them inside
    // this class.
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
