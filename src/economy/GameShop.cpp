/*
 * Draws, prices and sells the game shop's offers, which live in the player's saved state rather
 * than in this class. Scheduled, paid and repair regenerations all go through UpdateGameShop,
 * which replaces the list, stamps the time and saves. The schedule is worked out from that stamp
 * alone, so no timer has to run. Buying looks an offer up by index, checks it with CanBuy and
 * charges what Price returns at that moment.
 */
#include "economy/GameShop.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "content/CaveData.h"
#include "content/GameData.h"
#include "content/ItemData.h"
#include "content/KeyItemData.h"
#include "core/GameState.h"
#include "economy/EconomyGame.h"
#include "economy/EconomyMath.h"
#include "platform/engine/Random.h"

namespace Brannok {

namespace {

constexpr const char* PRICES_UPGRADE_ID = "game_shop_prices";

// A uniform integer from min to max, both included.
int RangeInclusive(Engine::Random& random, int min, int max) {
    // Range leaves its upper bound out, so the bound is raised by one: 3 to 5 is asked for as 3 to
    // 6.
    return random.Range(min, EconomyMath::Add(max, 1));
}

} // namespace

GameShop::GameShop(EconomyGame& game) : _game(game) {}

// Const only for the class itself: the record belongs to the game, so callers get it writable and
// the first call may create it.
GameShopState& GameShop::State() const {
    auto& shop = _game.State().PlayerState.GameShop;
    if (!shop) {
        shop.emplace();
    }
    return *shop;
}

ShopItemState* GameShop::Offer(int index) const {
    auto& offers = State().Items;
    return index >= 0 && index < static_cast<int>(offers.size()) ? &offers[static_cast<std::size_t>(index)]
                                                                 : nullptr;
}

void GameShop::UpdateGameShop(int updateTime) {
    GameShopState& shop = State();
    shop.LastUpdateTimestamp = updateTime == -1 ? _game.Now() : updateTime;
    // Clearing drops unsold units too; nothing carries over to the new list.
    shop.Items.clear();
    std::vector<const ItemData*> candidates;
    for (const ItemData* item : _game.Items()) {
        if (item->ShopCountMax > 0) {
            candidates.push_back(item);
        }
    }
    Engine::Random& random = _game.Random();
    const Settings::GameData& data = _game.GameData();
    for (int i = 0; i < OFFER_COUNT && !candidates.empty(); ++i) {
        // The pick stays among the candidates, so one item can fill several offers, each with its
        // own price and count.
        const ItemData& item =
            *candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
        ShopItemState offer;
        offer.Id = item.Id;
        offer.Price = RangeInclusive(random, item.ShopPriceMin, item.ShopPriceMax);
        offer.Count = RangeInclusive(random, item.ShopCountMin, item.ShopCountMax);
        // The upper chance itself is never drawn, unlike the chest draws.
        if (item.ItemType == ItemType::Hammer) {
            offer.CustomValue = std::to_string(random.Range(1, data.HammerMaxChanceInShop)) + "%";
        } else if (item.ItemType == ItemType::Rune) {
            offer.CustomValue = std::to_string(random.Range(1, data.MaxRuneChanceInShop)) + "%";
        }
        shop.Items.push_back(std::move(offer));
    }
    _game.SaveGame();
}

void GameShop::EnsureOffers() {
    // Sold-out offers stay in the list and still count here, so buying everything does not bring a
    // free regeneration.
    if (State().Items.size() < static_cast<std::size_t>(OFFER_COUNT)) {
        UpdateGameShop(-1);
    }
}

bool GameShop::TryAutoUpdate() {
    const std::int64_t period = std::max(1, _game.GameData().AutoUpdateGameShopTime);
    const std::int64_t now = _game.Now();
    const std::int64_t elapsed = now - State().LastUpdateTimestamp.Value();
    if (elapsed >= period) {
        // Stamps the latest period boundary instead of now. With a period of 100, a stamp of 1000
        // and a clock at 1250, elapsed is 250 and the new stamp 1200, so the next update is due at
        // 1300.
        UpdateGameShop(static_cast<int>(now - elapsed % period));
        return true;
    }
    // A stamp more than a period ahead of the trusted clock (a save from a wrong clock) starts afresh.
    if (elapsed < -period) {
        UpdateGameShop(-1);
        return true;
    }
    return false;
}

int GameShop::SecondsToNextUpdate() const {
    const std::int64_t next = static_cast<std::int64_t>(State().LastUpdateTimestamp.Value()) +
                              _game.GameData().AutoUpdateGameShopTime;
    // The upper limit matters when the stamp lies ahead of the clock: period 100, stamp 1050 and
    // now 1000 would give 150 seconds, shown as 100.
    return static_cast<int>(
        std::clamp<std::int64_t>(next - _game.Now(), 0, _game.GameData().AutoUpdateGameShopTime));
}

float GameShop::PriceScale() const {
    const PlayerState& player = _game.State().PlayerState;
    const auto& caves = _game.Caves();
    // Searches from the end of the cave list, so the last cave with a saved state wins, even if
    // earlier ones have none. Without a match the scale is asked for with a null cave.
    const auto opened = std::find_if(caves.rbegin(), caves.rend(), [&](const CaveData& cave) {
        return std::any_of(player.CaveStates.begin(), player.CaveStates.end(),
                           [&](const CaveState& state) { return state.Id == cave.Id; });
    });
    return _game.GameData().MineralsScale(opened != caves.rend() ? &*opened : nullptr,
                                          player.Stats.RebirthCount);
}

int GameShop::Price(const ShopItemState& offer) const {
    const double factor = 1.0 - EconomyMath::Decimal(_game.RebirthUpgradeBonus(PRICES_UPGRADE_ID)) / 100.0;
    // A bonus of 25 on a drawn price of 200 at scale 1.5 gives 0.75 x 200 x 1.5 = 225. A bonus
    // above 100 makes the factor negative, and the floor of 0 keeps a purchase from paying the
    // player.
    return std::max(0, EconomyMath::ToInt(factor * offer.Price.Value() * PriceScale()));
}

bool GameShop::CanBuy(int index) const {
    const ShopItemState* offer = Offer(index);
    // The definition is looked up because a saved offer can name an item the content no longer
    // has; such an offer cannot be bought.
    return offer != nullptr && offer->Count > 0 && _game.FindItem(offer->Id) != nullptr &&
           _game.State().PlayerState.Money >= Price(*offer);
}

bool GameShop::Buy(int index) {
    if (!CanBuy(index)) {
        return false;
    }
    ShopItemState& offer = *Offer(index);
    const std::string id = offer.Id;
    const std::string customValue = offer.CustomValue;
    const int price = Price(offer);
    // The offer stays in the list at 0 units, so the indexes of the others do not shift.
    offer.Count -= 1;
    _game.AddMoney(-price);
    // A key is counted, not stacked: the key counts are what chests spend.
    if (const auto* key = dynamic_cast<const KeyItemData*>(_game.FindItem(id))) {
        _game.AddKey(key->RarityType, 1);
    } else {
        _game.AddItem(id, 1, customValue);
    }
    PlayerStatsState& stats = _game.State().PlayerState.Stats;
    stats.BuyItemsInGameShop = EconomyMath::Add(stats.BuyItemsInGameShop, 1);
    // Receives the new total, not the step of one.
    _game.CounterChanged(EconomyCounter::BuyItemsInGameShop, stats.BuyItemsInGameShop);
    _game.LogProductEvent("buy_game_shop_item", {{"Item ID", id}});
    return true;
}

bool GameShop::CanRefresh() const {
    return _game.State().PlayerState.Money >= _game.GameData().PriceToUpdateGameShop;
}

void GameShop::CountRefreshPress() {
    PlayerStatsState& stats = _game.State().PlayerState.Stats;
    stats.GameShopUpdateItemsCount = EconomyMath::Add(stats.GameShopUpdateItemsCount, 1);
    _game.CounterChanged(EconomyCounter::GameShopUpdateItems, stats.GameShopUpdateItemsCount);
}

bool GameShop::Refresh() {
    if (!CanRefresh()) {
        return false;
    }
    // Read before the payment, so the event carries the money held when the refresh was chosen.
    const int money = _game.State().PlayerState.Money;
    _game.LogProductEvent("update_game_shop", {{"Money", std::to_string(money)}});
    _game.AddMoney(-_game.GameData().PriceToUpdateGameShop);
    // Runs after the payment because it ends in a save, which then holds both the reduced money
    // and the new offers.
    UpdateGameShop(-1);
    return true;
}

} // namespace Brannok
