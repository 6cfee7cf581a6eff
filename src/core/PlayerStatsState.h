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

    // The record's name in error messages.
    static constexpr const char* RECORD_NAME = "PlayerStatsState";
    // Visits every saved field with its key, in saved order.
    template <class Self, class Visit> static void Fields(Self& self, Visit&& visit) {
        visit("BlockDestroyed", self.BlockDestroyed);
        visit("ClickCount", self.ClickCount);
        visit("RecycleItemsCount", self.RecycleItemsCount);
        visit("PlacedItemsToStorage", self.PlacedItemsToStorage);
        visit("RebirthCount", self.RebirthCount);
        visit("CombineRuneCount", self.CombineRuneCount);
        visit("CompletedTasks", self.CompletedTasks);
        visit("UseDynamiteCount", self.UseDynamiteCount);
        visit("ChestOpenedCount", self.ChestOpenedCount);
        visit("ExchangedKeyCount", self.ExchangedKeyCount);
        visit("BuyItemsInGameShop", self.BuyItemsInGameShop);
        visit("GameShopUpdateItemsCount", self.GameShopUpdateItemsCount);
        visit("BreakRuneCount", self.BreakRuneCount);
        visit("SellItemsCount", self.SellItemsCount);
        visit("UseBoostersCount", self.UseBoostersCount);
        visit("DeleteItemsCount", self.DeleteItemsCount);
    }
    // Field-for-field equality of the plain values.
    bool operator==(const PlayerStatsState&) const = default;
};

} // namespace Brannok
