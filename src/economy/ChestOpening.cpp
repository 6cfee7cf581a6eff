/*
 * Opens a chest in one call: Open checks for a key, draws the epic flag, updates the counters and
 * spends the key, then calls DrawAndGrant once per drop and saves. DrawAndGrant picks an item from
 * the chest's table, gives it a custom value where its type needs one, and pays it out through the
 * game manager operation that fits the type. The returned record only describes what was already
 * granted, so showing it must not grant anything again. The draws share the game manager's random
 * source, so their order affects the results of a seeded run.
 */
#include "economy/ChestOpening.h"

#include "content/ChestData.h"
#include "content/GameContent.h"
#include "content/GameData.h"
#include "content/KeyItemData.h"
#include "core/GameManager.h"
#include "economy/EconomyMath.h"
#include "economy/RuneChance.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace Brannok {

namespace {

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// The weighted draw; a float rounding miss past the last entry lands on the last entry, so an opening
// always yields its drops.
const ItemData* DrawItem(const DropData& table, Engine::Random& random) {
    const ItemData* item = table.GetDropItemData(random);
    if (item == nullptr && !table.ItemDropDatas.empty()) {
        item = table.ItemDropDatas.back().ItemData;
    }
    return item;
}

// A chest's minerals, scaled like the current cave's blocks (its minerals multiplier and the rebirths).
int MineralsOf(GameManager& gameManager, int drawn) {
    const PlayerState& player = gameManager.GameState().PlayerState;
    const float scale = gameManager.GameData().MineralsScale(
        gameManager.Content().FindCave(player.CurrentCave), player.Stats.RebirthCount);
    // The product is formed in double and the fraction dropped: a scale of 2.5 and a draw of 7
    // give 17.5, paid as 17. An oversized product stops at the int limit instead of wrapping to a
    // negative payout.
    return EconomyMath::ToInt(static_cast<double>(scale) * drawn);
}

// The custom value a drawn item carries: a chance for runes and hammers, else nothing.
std::string CustomValueOf(const ItemData& item, const Settings::GameData& tuning, Engine::Random& random) {
    if (item.ItemType == ItemType::Hammer) {
        // Integer draws exclude the upper bound, so the + 1 makes the maximum reachable: limits of
        // 10 and 20 draw from 10 to 20.
        return RuneChance::Text(
            random.Range(tuning.HammerMinChanceInChest, tuning.HammerMaxChanceInChest + 1));
    }
    if (item.ItemType == ItemType::Rune) {
        return RuneChance::Text(random.Range(tuning.MinRuneChanceInChest, tuning.MaxRuneChanceInChest + 1));
    }
    return "";
}

} // namespace

std::optional<ChestOpening> ChestOpening::Open(GameManager& gameManager, const ChestData& chest) {
    const RarityType rarity = chest.ChestRarityType;
    // This test comes before any draw or state change, so a refused opening leaves the random
    // sequence and the save untouched.
    if (gameManager.GetPlayerKeyCount(rarity) <= 0) {
        return std::nullopt;
    }
    ChestOpening opening;
    opening.Rarity = rarity;
    opening.EpicOpening =
        IsEpicOpening(gameManager.Random(), gameManager.GameData().ChanceToEpicChestOpening);
    if (opening.EpicOpening) {
        Engine::Log::Info("Random epic opening");
    }
    Engine::Log::Info(std::string("Epic opening: ") + BoolText(opening.EpicOpening));

    gameManager.OnChestOpened(rarity);
    gameManager.AddKey(rarity, -1);
    PlayerStatsState& stats = gameManager.GameState().PlayerState.Stats;
    stats.ChestOpenedCount += 1;
    gameManager.onChestOpenedCountChanged.Raise(stats.ChestOpenedCount);

    const int count = opening.EpicOpening ? EPIC_DROP_COUNT : 1;
    for (int i = 0; i < count; ++i) {
        opening.Drops.push_back(DrawAndGrant(gameManager, chest));
    }
    // Saving after the loop puts the spent key, the raised count and the granted drops into the
    // same save; an earlier save could record the key as gone without its items.
    gameManager.SaveGame();
    gameManager.LogProductEvent("open_chest", {{"OpenedChest", std::string(EnumName(rarity))},
                                               {"EpicOpening", BoolText(opening.EpicOpening)}});
    return opening;
}

bool ChestOpening::IsEpicOpening(Engine::Random& random, float chance) {
    return random.Range(0.0f, 100.0f) <= chance;
}

ChestOpening::Drop ChestOpening::DrawAndGrant(GameManager& gameManager, const ChestData& chest) {
    Engine::Random& random = gameManager.Random();
    const DropData& table = chest.DropData;
    Drop drop;
    drop.Item = DrawItem(table, random);
    // With an empty table the drop goes back with a null Item and a Count of 0, and Open still
    // appends it, so readers of Drops must check Item.
    if (drop.Item == nullptr) {
        return drop;
    }
    const ItemData& item = *drop.Item;
    drop.CustomValue = CustomValueOf(item, gameManager.GameData(), random);
    switch (item.ItemType) {
    case ItemType::Mineral:
        drop.Count = MineralsOf(gameManager, table.GetMoneyDropCount(random));
        gameManager.AddMoney(drop.Count);
        break;
    case ItemType::Dynamite:
        drop.Count = table.GetDynamiteDropCount(random);
        // A draw of zero adds nothing to the inventory, yet the drop is still reported with its
        // Count of 0.
        if (drop.Count > 0) {
            gameManager.AddItem(item.Id, drop.Count, drop.CustomValue);
        }
        break;
    case ItemType::Resource:
        // Resources live in their own list.
        drop.Count = table.GetResourceDropCount(random);
        gameManager.AddResourceItem(item.Id, drop.Count);
        break;
    case ItemType::Key:
        // Keys are counters, never inventory items.
        drop.Count = 1;
        // The rarity comes from the key's own definition, so the key won can differ in rarity from
        // the one spent.
        if (const auto* key = dynamic_cast<const KeyItemData*>(&item)) {
            gameManager.AddKey(key->RarityType, 1);
        }
        break;
    // Runes and hammers arrive here, taking their drawn chance along as the custom value.
    default:
        drop.Count = 1;
        gameManager.AddItem(item.Id, 1, drop.CustomValue);
        break;
    }
    return drop;
}

} // namespace Brannok
