/*
 * Runs the shop rules against the in-memory game with a small catalogue and hand-set time and
 * money. Seeded draws check what can be offered, at which price and with which chance; the other
 * tests follow the automatic schedule, the paid refresh and the sale of single units. The shop
 * works on the game's state, so tests change money, time or offers between calls and the next call
 * acts on the new values.
 */
#include "economy/GameShop.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/KeyItemData.h"
#include "economy/EconomyTestGame.h"

namespace Brannok::Testing {
namespace {

struct GameShopFixture : ::testing::Test {
    GameShopFixture() {
        game.data.AutoUpdateGameShopTime = 3600;
        game.data.PriceToUpdateGameShop = 100;
        // Both maxima are exclusive in the draws: 10 gives rune chances of 1 % to 9 %, and 4 gives
        // hammer chances of 1 % to 3 %.
        game.data.MaxRuneChanceInShop = 10;
        game.data.HammerMaxChanceInShop = 4;
        ItemData& gift = game.AddItem("I003", ItemType::Gift);
        gift.ShopCountMin = 1;
        gift.ShopCountMax = 3;
        gift.ShopPriceMin = 10;
        gift.ShopPriceMax = 12;
        game.AddItem("IF001", ItemType::Rune).ShopCountMax = 1;
        game.AddItem("I005", ItemType::Hammer).ShopCountMax = 1;
        auto& key = game.AddItem<KeyItemData>("K002", ItemType::Key);
        key.RarityType = RarityType::Rare;
        key.ShopCountMax = 1;
        ItemData& minerals = game.AddItem("I001", ItemType::Mineral);
        minerals.ShopCountMin = 0;
        minerals.ShopCountMax = 0;
    }
    // Puts one offer in the shop.
    void Offer(const std::string& id, int count, int price) {
        // Replaces the whole list, so the offer under test is always at index 0.
        game.state.PlayerState.GameShop->Items = {{id, count, price, ""}};
    }

    EconomyTestGame game;
    // Built from the game, which must be declared before it.
    GameShop shop{game};
};

TEST_F(GameShopFixture, OffersAreFourSeededDrawsWithinTheirRanges) {
    std::set<std::string> offered;
    std::set<std::string> runeChances;
    std::set<int> giftPrices;
    std::set<int> giftCounts;
    for (int draw = 0; draw < 200; ++draw) {
        // With -1 the update is stamped with the current game time, as the last check of this test
        // shows; other tests pass an explicit time.
        shop.UpdateGameShop(-1);
        ASSERT_EQ(game.state.PlayerState.GameShop->Items.size(), 4u);
        for (const ShopItemState& offer : game.state.PlayerState.GameShop->Items) {
            offered.insert(offer.Id);
            if (offer.Id == "IF001") {
                runeChances.insert(offer.CustomValue);
            } else if (offer.Id == "I005") {
                EXPECT_TRUE(offer.CustomValue == "1%" || offer.CustomValue == "2%" ||
                            offer.CustomValue == "3%");
            } else if (offer.Id == "I003") {
                giftPrices.insert(offer.Price);
                giftCounts.insert(offer.Count);
                EXPECT_EQ(offer.CustomValue, "");
            }
        }
    }
    EXPECT_EQ(offered, (std::set<std::string>{"I003", "I005", "IF001", "K002"})); // never minerals
    // Needs enough draws for each of the nine chances to turn up; the same holds for the exact
    // sets of prices and counts below.
    EXPECT_EQ(runeChances.size(), 9u);                                            // 1 % to 9 %, never 10 %
    EXPECT_FALSE(runeChances.contains("10%"));
    EXPECT_EQ(giftPrices, (std::set<int>{10, 11, 12}));
    EXPECT_EQ(giftCounts, (std::set<int>{1, 2, 3}));
    // One save for each update, 200 in all.
    EXPECT_EQ(game.saves, 200);
    EXPECT_EQ(game.state.PlayerState.GameShop->LastUpdateTimestamp, game.now);
}

TEST_F(GameShopFixture, TheScheduleKeepsItsPhaseOnTheTrustedClock) {
    shop.UpdateGameShop(1000);
    // The next update is due at 1000 + 3600 = 4600, so one second is still missing.
    game.now = 4599;
    EXPECT_FALSE(shop.TryAutoUpdate());
    EXPECT_EQ(shop.SecondsToNextUpdate(), 1);
    game.now = 12000;
    EXPECT_TRUE(shop.TryAutoUpdate());
    // Three whole periods fit between 1000 and 12000, so the stamp moves to 1000 + 3 * 3600 =
    // 11800 and not to the current time. The next update is due at 15400, which is 3400 seconds
    // away.
    EXPECT_EQ(game.state.PlayerState.GameShop->LastUpdateTimestamp, 11800);
    EXPECT_EQ(shop.SecondsToNextUpdate(), 3400);
    EXPECT_FALSE(shop.TryAutoUpdate());
}

TEST_F(GameShopFixture, APaidRefreshNeedsTheMoneyAndRestartsTheSchedule) {
    shop.UpdateGameShop(game.now - 3000);
    game.state.PlayerState.Money = 99;
    shop.CountRefreshPress(); // the press counts, confirmed or not
    EXPECT_FALSE(shop.CanRefresh());
    EXPECT_FALSE(shop.Refresh());
    EXPECT_EQ(game.Money(), 99);
    // A refused refresh leaves the old schedule running as well as the money untouched.
    EXPECT_EQ(game.state.PlayerState.GameShop->LastUpdateTimestamp, game.now - 3000);

    game.state.PlayerState.Money = 150;
    // The price is 100, so 150 leaves 50, and the full period starts again from now.
    EXPECT_TRUE(shop.Refresh());
    EXPECT_EQ(game.Money(), 50);
    EXPECT_EQ(game.state.PlayerState.GameShop->LastUpdateTimestamp, game.now);
    EXPECT_EQ(shop.SecondsToNextUpdate(), 3600);
    // Refresh was called twice, once successfully, yet the count is 1: it comes from the single
    // press above.
    EXPECT_EQ(game.state.PlayerState.Stats.GameShopUpdateItemsCount, 1);
    EXPECT_EQ(game.events.front(), "update_game_shop");
}

TEST_F(GameShopFixture, BuyingChargesTheShownPriceOneUnitAtATime) {
    // Value 5 at level 2 takes 10 % off, so a price of 1000 is shown and charged as 900.
    game.SetRebirthUpgrade("game_shop_prices", 5, 2);
    Offer("I003", 2, 1000);
    EXPECT_EQ(shop.Price(*shop.Offer(0)), 900);
    // One short of two units at 900: the first purchase leaves 899, which cannot pay for the
    // second.
    game.state.PlayerState.Money = 1799;
    EXPECT_TRUE(shop.Buy(0));
    EXPECT_FALSE(shop.CanBuy(0)); // 899 left
    EXPECT_FALSE(shop.Buy(0));
    // Money is plentiful now, so the refusal after the next purchase can only come from the empty
    // offer.
    game.state.PlayerState.Money = 5000;
    EXPECT_TRUE(shop.Buy(0));
    EXPECT_FALSE(shop.Buy(0)); // sold out
    EXPECT_EQ(game.Money(), 4100);
    EXPECT_EQ(game.ItemCount("I003"), 2);
    // A sold-out offer keeps its place in the list with a count of 0, so the indices of other
    // offers do not shift.
    EXPECT_EQ(shop.Offer(0)->Count, 0);
    EXPECT_EQ(game.state.PlayerState.Stats.BuyItemsInGameShop, 2);
    EXPECT_EQ(game.counters.back().second, 2);
}

TEST_F(GameShopFixture, ABoughtKeyGoesToTheKeyCountsAndUnknownOffersAreNotSold) {
    game.state.PlayerState.Money = 1000;
    Offer("K002", 1, 150);
    EXPECT_TRUE(shop.Buy(0));
    // The key is credited under the rarity of its item definition, and no inventory stack is made
    // for it.
    EXPECT_EQ(game.keys[static_cast<int>(RarityType::Rare)], 1);
    EXPECT_TRUE(game.state.PlayerState.Items.empty());
    // No item has this id. The price of 1 is easily affordable, so the refusal comes from the
    // failed lookup, and the balance stays at 1000 - 150 = 850.
    Offer("GONE", 1, 1);
    EXPECT_FALSE(shop.Buy(0));
    EXPECT_EQ(game.Money(), 850);
}

} // namespace
} // namespace Brannok::Testing
