#pragma once

#include "core/RecordJson.h"
#include "platform/secure/SecureInt.h"

namespace Brannok {

// Lifetime counters read by the achievement checks; each grows by one per event (or by the count).
struct PlayerStatsState {
    // Blocks destroyed.
    Toolkit::SecureInt BlockDestroyed;
    // Taps on blocks (automatic and held hits do not count).
    Toolkit::SecureInt ClickCount;
    // Resource items recycled, by count.
    Toolkit::SecureInt RecycleItemsCount;
    // Resource items put into storage, by count.
    Toolkit::SecureInt PlacedItemsToStorage;
    // Rebirths made.
    Toolkit::SecureInt RebirthCount;
    // Rune combinations.
    Toolkit::SecureInt CombineRuneCount;
    // Tasks completed.
    Toolkit::SecureInt CompletedTasks;
    // Dynamite used.
    Toolkit::SecureInt UseDynamiteCount;
    // Chests opened.
    Toolkit::SecureInt ChestOpenedCount;
    // Key exchanges.
    Toolkit::SecureInt ExchangedKeyCount;
    // Game-shop purchases.
    Toolkit::SecureInt BuyItemsInGameShop;
    // Paid game-shop refreshes.
    Toolkit::SecureInt GameShopUpdateItemsCount;
    // Runes broken.
    Toolkit::SecureInt BreakRuneCount;
    // Items sold.
    Toolkit::SecureInt SellItemsCount;
    // Boosters used.
    Toolkit::SecureInt UseBoostersCount;
    // Items deleted from the inventory.
    Toolkit::SecureInt DeleteItemsCount;

    // The saved object (or its plain view), counters in declared order.
    Json ToJson(JsonForm form = JsonForm::Saved) const;
    // Reads a saved object; throws std::invalid_argument when it has the wrong shape.
    static PlayerStatsState FromJson(const Json& j);
    // Field-for-field equality of the plain values.
    bool operator==(const PlayerStatsState&) const = default;
};

} // namespace Brannok
