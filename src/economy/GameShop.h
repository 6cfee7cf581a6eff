#pragma once

namespace Brannok {

class EconomyGame;
struct GameShopState;
struct ShopItemState;

// The game shop's rules: four random offers of the items that have a shop range, regenerated every
// AutoUpdateGameShopTime seconds of trusted time (keeping the schedule's phase however long the player
// was away) or at once for PriceToUpdateGameShop money. One unit of an offer is bought per purchase, at
// the offer's price less the "game_shop_prices" rebirth discount; the same price is shown and charged.
class GameShop {
public:
    // Offers on sale at a time.
    static constexpr int OFFER_COUNT = 4;

    // Works on the game's shop state; the game must outlive this.
    explicit GameShop(EconomyGame& game);

    // The shop's saved record, created empty when the state has none.
    GameShopState& State() const;
    // The offer at an index; null when there is none.
    ShopItemState* Offer(int index) const;
    // Replaces the offers with four new draws stamped updateTime (-1: now) and saves the game.
    void UpdateGameShop(int updateTime);
    // Regenerates the offers when fewer than four are stored (an old or damaged save).
    void EnsureOffers();
    // Regenerates the offers when the schedule's time has come; true when it did.
    bool TryAutoUpdate();
    // Seconds until the scheduled regeneration (never negative).
    int SecondsToNextUpdate() const;

    // What offer prices are scaled by: the minerals scale of the deepest cave the player has ever
    // opened (its minerals multiplier times the rebirths' factor). It only grows, and is never below the
    // scale of any cave the player can mine in, so nothing bought here pays more minerals where it is
    // used than it cost.
    float PriceScale() const;
    // The price of one unit of an offer: its drawn price times PriceScale() after the rebirth discount.
    int Price(const ShopItemState& offer) const;
    // True while the offer has units left and the player has the price.
    bool CanBuy(int index) const;
    // Buys one unit: takes the price, adds the item (a key to the key counts), counts and logs the
    // purchase. False (nothing changes) when CanBuy is false.
    bool Buy(int index);

    // True while the player has the price of a paid refresh.
    bool CanRefresh() const;
    // Counts a press of the refresh button (before the player confirms) for its achievement.
    void CountRefreshPress();
    // Takes the refresh price and regenerates the offers now, which restarts the schedule; false
    // (nothing changes) without the money.
    bool Refresh();

private:
    EconomyGame& _game;
};

} // namespace Brannok
