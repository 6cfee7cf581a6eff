/*
 * Prices inventory units and exchanges them for money. Sell cuts the request to what the chosen
 * stack holds, reports the new sold count, shrinks or erases the stack, and pays last, using
 * SellPrice for the units that actually left. A refused sale returns 0 before any state is
 * touched.
 */
#include "economy/Selling.h"

#include <algorithm>

#include "content/GameData.h"
#include "content/ItemData.h"
#include "core/GameState.h"
#include "economy/EconomyGame.h"
#include "economy/EconomyMath.h"

namespace Brannok {

namespace {

constexpr const char* SELL_UPGRADE_ID = "sell_price_multiplier";

} // namespace

Selling::Selling(EconomyGame& game) : _game(game) {}

int Selling::SellPrice(const ItemData& item, int count) const {
    // A range of 10 to 15 has the midpoint 12.5: with multiplier 1 and no bonus, three units sold
    // together pay 37, while three single sales pay 12 each, 36 in all.
    const double midpoint =
        (item.ShopPriceMax - static_cast<double>(item.ShopPriceMin)) * 0.5 + item.ShopPriceMin;
    // The bonus is in percent, so 20 becomes a factor of 1.2.
    const double bonus = 1.0 + EconomyMath::Decimal(_game.RebirthUpgradeBonus(SELL_UPGRADE_ID)) * 0.01;
    return std::max(0, EconomyMath::ToInt(midpoint * count *
                                          EconomyMath::Decimal(_game.GameData().SellItemPriceMultiplier) *
                                          bonus));
}

int Selling::Sell(const std::string& id, const std::string& customValue, int count) {
    const ItemData* item = _game.FindItem(id);
    auto& items = _game.State().PlayerState.Items;
    const auto stack = std::find_if(items.begin(), items.end(), [&](const ItemState& s) {
        return s.Id == id && s.CustomValue == customValue;
    });
    if (item == nullptr || stack == items.end()) {
        return 0;
    }
    count = std::min(count, stack->Count.Value());
    if (count <= 0) {
        return 0;
    }
    PlayerState& player = _game.State().PlayerState;
    player.Stats.SellItemsCount = EconomyMath::Add(player.Stats.SellItemsCount, count);
    _game.CounterChanged(EconomyCounter::SellItems, player.Stats.SellItemsCount);
    // The units leave the stack the player chose, not the first stack of the id.
    stack->Count -= count;
    if (stack->Count <= 0) {
        // The iterator is invalid after this, so the payment works from item and count alone.
        items.erase(stack);
    }
    const int money = EconomyMath::Fit(player.Money, SellPrice(*item, count));
    _game.AddMoney(money);
    return money;
}

} // namespace Brannok
