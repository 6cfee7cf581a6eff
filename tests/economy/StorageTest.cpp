/*
 * Tests a storage whose level sets how much experience per second it can hold. Buying an upgrade
 * takes money and raises the level, while placing resources uses up units from the player's stack
 * and raises the stored rate up to the capacity. The fixture supplies a small tuning with three
 * levels and one resource worth 3 a unit, and single tests override parts of it.
 */
#include "economy/Storage.h"

#include <limits>

#include <gtest/gtest.h>

#include "economy/EconomyTestGame.h"

namespace Brannok::Testing {
namespace {

struct StorageFixture : ::testing::Test {
    StorageFixture() {
        game.data.MaxStorageLevel = 3;
        game.data.DefaultMaxExperiencePerSecond = 5;
        game.data.MultiplierMaxExperiencePerSecondPerLevel = 1.5f;
        game.data.StorageUpgradeDefaultPrice = 200;
        game.data.StorageUpgradePriceMultiplierPerLevel = 1.8f;
        game.AddResource("R001", 2, 3);
    }
    EconomyTestGame game;
    Storage storage{game};
};

TEST_F(StorageFixture, CapacityAndPriceGrowPerLevelAndSaturate) {
    game.SetRebirthUpgrade("storage_capacity_multiplier", 10, 2); // +20 %
    struct Case {
        int level, capacity, price;
    };
    // Capacity is 5 x 1.5 per level above the first x 1.2: level 3 gives 5 x 2.25 x 1.2 = 13.5,
    // cut to 13. The price is 200 x 1.8 x 1.8 = 648, without the capacity upgrade. Level 400 far
    // exceeds an int, and converting such a float directly would be undefined.
    for (const Case& c : {Case{1, 6, 200}, Case{2, 9, 360}, Case{3, 13, 648},
                          Case{400, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}}) {
        EXPECT_EQ(storage.GetStorageMaxExperiencePerSecond(c.level), c.capacity) << "level " << c.level;
        EXPECT_EQ(storage.GetStorageUpgradePrice(c.level), c.price) << "level " << c.level;
    }
}

TEST_F(StorageFixture, UpgradeNeedsTheMoneyAndStopsAtTheMaximumLevel) {
    game.state.PlayerState.StorageState.ExperiencePerSecond = 4.0f;
    game.state.PlayerState.Money = 199;
    EXPECT_FALSE(storage.CanUpgradeStorage());
    EXPECT_FALSE(storage.BuyUpgrade());
    EXPECT_EQ(game.Money(), 199);

    // Pays for level 1 to 2 and level 2 to 3, with 1000 left over. That money shows that the next
    // purchase fails because of the level, not the price.
    game.state.PlayerState.Money = 200 + 360 + 1000;
    EXPECT_TRUE(storage.BuyUpgrade());
    EXPECT_TRUE(storage.BuyUpgrade());
    EXPECT_EQ(game.state.PlayerState.StorageState.Level, 3);
    EXPECT_EQ(game.Money(), 1000);
    EXPECT_TRUE(storage.IsMaxLevel());
    EXPECT_FALSE(storage.BuyUpgrade());
    storage.UpgradeStorage();
    EXPECT_EQ(game.state.PlayerState.StorageState.Level, 3);
    EXPECT_EQ(game.Money(), 1000);
    // The level rose only twice, so a call that leaves it unchanged can raise this notification
    // too.
    EXPECT_EQ(game.storageLevelChanges, 3);
    // Upgrades raise the capacity only.
    EXPECT_FLOAT_EQ(game.state.PlayerState.StorageState.ExperiencePerSecond, 4.0f);
}

TEST_F(StorageFixture, PlacingTakesOnlyTheUnitsThatFillTheStorage) {
    struct Case {
        float rate;
        int stack, chosen;
        int placed;
        float rateAfter;
    };
    // Capacity 100 at every level of this tuning; each unit is worth 3.
    game.data.MaxStorageLevel = 10;
    game.data.DefaultMaxExperiencePerSecond = 100;
    game.data.MultiplierMaxExperiencePerSecondPerLevel = 1;
    // From 90, three units reach 99 and a fourth is still taken to fill the last point, with the
    // rate held at 100 instead of 102. The other rows are limited by a full storage, the chosen
    // number, the stack and an empty stack.
    for (const Case& c : {Case{90, 10, 5, 4, 100}, Case{100, 10, 5, 0, 100}, Case{0, 10, 3, 3, 9},
                          Case{0, 2, 5, 2, 6}, Case{0, 0, 5, 0, 0}}) {
        game.state.PlayerState.StorageState.ExperiencePerSecond = c.rate;
        game.state.PlayerState.ResourceItems = {{"R001", c.stack}};
        // The statistic would otherwise add up over the rows.
        game.state.PlayerState.Stats.PlacedItemsToStorage = 0;
        EXPECT_EQ(storage.PlaceResources("R001", c.chosen), c.placed)
            << "rate " << c.rate << " chosen " << c.chosen;
        EXPECT_FLOAT_EQ(game.state.PlayerState.StorageState.ExperiencePerSecond, c.rateAfter);
        EXPECT_EQ(game.ResourceCount("R001"), c.stack - c.placed);
        EXPECT_EQ(game.state.PlayerState.Stats.PlacedItemsToStorage, c.placed);
    }
}

TEST_F(StorageFixture, PlacedUnitsAreWorthTheirRateTimesTheMultiplier) {
    game.epsMultiplier = 1.5f;
    game.state.PlayerState.ResourceItems = {{"R001", 2}};
    EXPECT_EQ(storage.PlaceResources("R001", 1), 1);
    EXPECT_FLOAT_EQ(game.state.PlayerState.StorageState.ExperiencePerSecond, 4.5f);
    ASSERT_EQ(game.counters.size(), 1u);
    // The counter reports units placed, not the 4.5 of rate they add.
    EXPECT_EQ(game.counters[0].second, 1);
    EXPECT_EQ(storage.PlaceResources("R404", 1), 0);
}

} // namespace
} // namespace Brannok::Testing
