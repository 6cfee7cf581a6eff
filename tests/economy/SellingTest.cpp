/*
 * Tests the price of sold items and the sale itself. The price starts from the middle of the
 * item's shop range and is scaled by the count, the general sell multiplier and the rebirth
 * upgrade. A sale finds its stack by id and custom value, removes units and adds the price to the
 * player's money.
 */
#include "economy/Selling.h"

#include <gtest/gtest.h>

#include "economy/EconomyTestGame.h"

namespace Brannok::Testing {
namespace {

struct SellingFixture : ::testing::Test {
    SellingFixture() {
        game.data.SellItemPriceMultiplier = 0.5f;
        rune = &game.AddItem("IF001", ItemType::Rune);
        rune->ShopPriceMin = 10;
        rune->ShopPriceMax = 20;
    }
    EconomyTestGame game;
    Selling selling{game};
    ItemData* rune = nullptr;
};

TEST_F(SellingFixture, ThePriceIsTheRangeMidpointTimesTheMultipliersTruncatedOnce) {
    struct Case {
        int level, count, price;
    };
    // One unit is 15 x 0.5 = 7.5, paid as 7. Three are 22.5, paid as 22, where rounding down per
    // unit would give 21. Level 2 adds 10%: 24.75 becomes 24.
    for (const Case& c : {Case{0, 1, 7}, Case{0, 3, 22}, Case{2, 3, 24}, Case{2, 1, 8}}) {
        game.state.PlayerState.RebirthUpgradeStates.clear();
        game.upgrades.clear();
        game.SetRebirthUpgrade("sell_price_multiplier", 5, c.level);
        EXPECT_EQ(selling.SellPrice(*rune, c.count), c.price)
            << "level " << c.level << ", " << c.count << " units";
    }
}

TEST_F(SellingFixture, ASaleTakesFromTheChosenStackAndNeverMoreThanItHolds) {
    game.SetRebirthUpgrade("sell_price_multiplier", 5, 2);
    game.AddItem("IF001", 2, "10%");
    // Added after the 10% stack, so a sale that looked at the id alone would meet the wrong stack
    // first.
    game.AddItem("IF001", 4, "30%");
    EXPECT_EQ(selling.Sell("IF001", "30%", 9), 33); // 4 units: 15 x 4 x 0.5 x 1.1
    ASSERT_EQ(game.state.PlayerState.Items.size(), 1u);
    EXPECT_EQ(game.state.PlayerState.Items[0].CustomValue, "10%");
    EXPECT_EQ(game.state.PlayerState.Items[0].Count, 2);
    EXPECT_EQ(game.Money(), 33);
    EXPECT_EQ(game.state.PlayerState.Stats.SellItemsCount, 4);
    // The stack was sold out above, so there is nothing to find and the sale pays 0.
    EXPECT_EQ(selling.Sell("IF001", "30%", 1), 0);
    EXPECT_EQ(selling.Sell("IF001", "10%", 0), 0);
    EXPECT_EQ(game.state.PlayerState.Items[0].Count, 2);
}

} // namespace
} // namespace Brannok::Testing
