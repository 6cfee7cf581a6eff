#pragma once

namespace Brannok {

// A lifetime counter the economy raises, each with its own achievement check.
enum class EconomyCounter : int {
    PlacedItemsToStorage = 0, // Stats.PlacedItemsToStorage
    BuyItemsInGameShop = 1,   // Stats.BuyItemsInGameShop
    GameShopUpdateItems = 2,  // Stats.GameShopUpdateItemsCount
    SellItems = 3             // Stats.SellItemsCount
};

} // namespace Brannok
