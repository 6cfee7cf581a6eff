#pragma once

#include <string>

namespace Brannok {

class EconomyGame;
struct ItemData;

// The selling rules: inventory items turn into money at the midpoint of their shop price range times
// SellItemPriceMultiplier, raised by the "sell_price_multiplier" rebirth upgrade. The price of a count
// is computed once for the whole count (so a tab's unit price times the count can differ by the
// truncation); a sale never takes more than the chosen stack holds.
class Selling {
public:
    // Works on the game's inventory; the game must outlive this.
    explicit Selling(EconomyGame& game);

    // The money `count` units of the item sell for, truncated once.
    int SellPrice(const ItemData& item, int count) const;
    // Sells up to count units of the stack with exactly this id and custom value (clamped to the
    // stack): counts them, takes them from that stack and pays. Returns the money paid (0 when
    // nothing was sold).
    int Sell(const std::string& id, const std::string& customValue, int count);

private:
    EconomyGame& _game;
};

} // namespace Brannok
