/*
 * Swaps keys of one type for another through the game manager. Exchange repeats the CanExchange
 * test itself, so callers need not check first.
 */
#include "economy/KeyExchange.h"

#include <string>

#include "content/KeyExchangeOffer.h"
#include "core/GameManager.h"

namespace Brannok {

bool KeyExchange::CanExchange(const GameManager& gameManager, const KeyExchangeOffer& offer) {
    // Holding exactly the asked number is enough: 5 keys satisfy an offer that asks for 5.
    return gameManager.GetPlayerKeyCount(offer.OldKeyType) >= offer.OldKeyCount;
}

bool KeyExchange::Exchange(GameManager& gameManager, const KeyExchangeOffer& offer) {
    if (!CanExchange(gameManager, offer)) {
        return false;
    }
    PlayerStatsState& stats = gameManager.GameState().PlayerState.Stats;
    stats.ExchangedKeyCount += 1;
    // Listeners of the counter run before the keys move, so they still see the old key counts.
    gameManager.onExchangedKeyCountChanged.Raise(stats.ExchangedKeyCount);
    gameManager.AddKey(offer.OldKeyType, -offer.OldKeyCount);
    gameManager.AddKey(offer.NewKeyType, offer.NewKeyCount);
    gameManager.LogProductEvent("change_key", {{"From", std::to_string(offer.OldKeyCount)},
                                               {"To", std::string(EnumName(offer.NewKeyType))}});
    return true;
}

} // namespace Brannok
