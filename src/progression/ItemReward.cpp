/*
 * Turns a won item into the matching call on ProgressionGame, chosen by the item's kind. Saving is
 * left to the caller.
 */
#include "progression/ItemReward.h"

#include <string>

#include "content/ItemData.h"
#include "content/KeyItemData.h"
#include "platform/engine/Random.h"
#include "progression/ProgressionGame.h"

namespace Brannok {

namespace {

// The upper end is raised by one so that it can be drawn as well: a range of 40 to 60 asks for
// Range(40, 61) and gives "40%" to "60%".
std::string DrawChance(ProgressionGame& game, const IntRange& range) {
    return std::to_string(game.Random().Range(range.x, range.y + 1)) + "%";
}

} // namespace

std::string ItemReward::Grant(ProgressionGame& game, const ItemData& item, int count,
                              const Chances& chances) {
    if (count <= 0) {
        return "";
    }
    switch (item.ItemType) {
    case ItemType::Mineral:
        game.AddMoney(count);
        return "";
    case ItemType::Key:
        // The rarity exists only on the key's own data type, so an item marked as a key but of
        // another type pays nothing.
        if (const auto* key = dynamic_cast<const KeyItemData*>(&item)) {
            game.AddKey(key->RarityType, count);
        }
        return "";
    case ItemType::Resource:
        game.AddResourceItem(item.Id, count);
        return "";
    case ItemType::Rune:
    case ItemType::Hammer: {
        // One chance is drawn per call, not per unit: a count of 3 adds three runes that share the
        // same "72%".
        const std::string chance =
            DrawChance(game, item.ItemType == ItemType::Rune ? chances.rune : chances.hammer);
        game.AddItem(item.Id, count, chance);
        return chance;
    }
    default:
        game.AddItem(item.Id, count, "");
        return "";
    }
}

} // namespace Brannok
