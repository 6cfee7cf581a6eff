#pragma once

namespace Brannok {

class GameManager;
struct KeyExchangeOffer;

// The key exchange at the fixed offers of the exchange panel: OldKeyCount keys of one rarity for
// NewKeyCount keys of another. Not saved by itself; the game manager's next save keeps it.
class KeyExchange {
public:
    // True when the player holds at least the offer's OldKeyCount keys of its OldKeyType.
    static bool CanExchange(const GameManager& gameManager, const KeyExchangeOffer& offer);
    // Counts the exchange (Stats.ExchangedKeyCount, raising onExchangedKeyCountChanged), spends the old keys,
    // adds the new ones and logs "change_key"; false, changing nothing, when the player cannot afford it.
    static bool Exchange(GameManager& gameManager, const KeyExchangeOffer& offer);
};

} // namespace Brannok
