/*
 * Draws one item from a gift's drop table, works out how many units it is worth and pays it
 * through ItemReward. The draws come first and only the payment runs inside RunAtomically, whose
 * single save covers it. The returned Result describes what was already paid, so showing it
 * changes nothing.
 */
#include "progression/GiftOpening.h"

#include "content/DropData.h"
#include "content/GameContent.h"
#include "content/ItemData.h"
#include "core/GameState.h"
#include "core/helpers/TruncateToInt.h"
#include "progression/ItemReward.h"
#include "progression/ProgressionGame.h"

namespace Brannok {

namespace {

int CountOf(ProgressionGame& game, const DropData& dropData, const ItemData& item) {
    switch (item.ItemType) {
    case ItemType::Dynamite:
        return dropData.GetDynamiteDropCount(game.Random());
    case ItemType::Mineral: {
        // A gift's minerals scale like the current cave's blocks (its minerals multiplier, the rebirths).
        const PlayerState& player = game.State().PlayerState;
        const float scale = game.Content().GameData().MineralsScale(
            game.Content().FindCave(player.CurrentCave), player.Stats.RebirthCount);
        // The scale is applied before the fraction is cut: a scale of 1.5 and a draw of 25 make
        // 37.5, paid as 37.
        return Helpers::TruncateToInt(static_cast<double>(scale) * dropData.GetMoneyDropCount(game.Random()));
    }
    case ItemType::Resource:
        return dropData.GetResourceDropCount(game.Random());
    default:
        return 1;
    }
}

} // namespace

GiftOpening::Result GiftOpening::Open(ProgressionGame& game, const DropData& dropData) {
    Result result;
    result.item = dropData.GetDropItemData(game.Random());
    // An empty draw leaves before anything is paid or saved, with a count of 0.
    if (result.item == nullptr) {
        return result;
    }
    result.count = CountOf(game, dropData, *result.item);
    const Settings::GameData& data = game.Content().GameData();
    const ItemReward::Chances chances{{data.MinRuneChanceInChest, data.MaxRuneChanceInChest},
                                      {data.HammerMinChanceInChest, data.HammerMaxChanceInChest}};
    // The lambda writes into the local result by reference, which works because RunAtomically runs
    // the change before it returns.
    game.RunAtomically(
        [&] { result.customValue = ItemReward::Grant(game, *result.item, result.count, chances); });
    return result;
}

} // namespace Brannok
