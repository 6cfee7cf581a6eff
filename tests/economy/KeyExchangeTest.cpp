/*
 * Checks key exchanges with a table of offers, each run against a newly started game. A row gives
 * the offer, the keys held before, whether it should go through and the keys held after.
 * CanExchange and Exchange must agree, and a refused offer must leave the keys, the statistic and
 * the event untouched.
 */
#include "economy/KeyExchange.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/KeyExchangeOffer.h"
#include "core/GameManagerHarness.h"

namespace Brannok {
namespace {

using Testing::GameManagerHarness;
using Keys = std::array<int, 5>; // Common, Rare, Epic, Mythical, Legendary

Keys KeyCounts(const GameManager& game) {
    Keys keys{};
    for (int i = 0; i < 5; ++i) {
        keys[static_cast<std::size_t>(i)] = game.GetPlayerKeyCount(static_cast<RarityType>(i));
    }
    return keys;
}

// Adds to what the game already holds, so the counts are exact just for a game that starts without
// keys.
void SetKeys(GameManager& game, const Keys& keys) {
    for (int i = 0; i < 5; ++i) {
        game.AddKey(static_cast<RarityType>(i), keys[static_cast<std::size_t>(i)]);
    }
}

struct ExchangeCase {
    KeyExchangeOffer offer;
    Keys before;
    bool exchanged;
    Keys after;
};

TEST(KeyExchangeTest, OffersMoveKeysBetweenRaritiesOnlyWhenAffordable) {
    // An offer lists the rarity and number paid, then the rarity and number received. With 12
    // Common and 3 Rare, paying 5 for 1 leaves 7 and 4. In the last row, plenty of Common and Rare
    // keys cannot stand in for Epic ones.
    const std::vector<ExchangeCase> cases = {
        {{RarityType::Common, 5, RarityType::Rare, 1}, {5, 0, 0, 0, 0}, true, {0, 1, 0, 0, 0}},
        {{RarityType::Common, 5, RarityType::Rare, 1}, {12, 3, 0, 0, 0}, true, {7, 4, 0, 0, 0}},
        {{RarityType::Common, 5, RarityType::Rare, 1}, {4, 0, 0, 0, 0}, false, {4, 0, 0, 0, 0}},
        {{RarityType::Rare, 1, RarityType::Common, 3}, {0, 1, 0, 0, 0}, true, {3, 0, 0, 0, 0}},
        {{RarityType::Mythical, 5, RarityType::Legendary, 1}, {0, 0, 9, 5, 2}, true, {0, 0, 9, 0, 3}},
        {{RarityType::Epic, 5, RarityType::Mythical, 1}, {50, 50, 0, 0, 0}, false, {50, 50, 0, 0, 0}},
    };
    for (const ExchangeCase& c : cases) {
        GameManagerHarness harness;
        GameManager& game = harness.Start();
        SetKeys(game, c.before);
        int counted = 0;
        auto sub = game.onExchangedKeyCountChanged.Subscribe([&](int count) { counted = count; });
        EXPECT_EQ(KeyExchange::CanExchange(game, c.offer), c.exchanged);
        EXPECT_EQ(KeyExchange::Exchange(game, c.offer), c.exchanged);
        EXPECT_EQ(KeyCounts(game), c.after);
        EXPECT_EQ(game.GameState().PlayerState.Stats.ExchangedKeyCount.Value(), c.exchanged ? 1 : 0);
        // Counts exchanges, not keys: receiving 3 Common keys still reports 1.
        EXPECT_EQ(counted, c.exchanged ? 1 : 0);
    }
}

} // namespace
} // namespace Brannok
