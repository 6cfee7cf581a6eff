/*
 * Pins the arithmetic of the content definitions with hand-worked numbers: level and price growth,
 * rounding, saturation at the int limits, text colours, and the weighted draws of blocks and
 * drops. Most tests fill a definition's fields in code and call its methods, so they do not depend
 * on the shipped content. Draws are tested twice, once at chosen points where the result is exact
 * and once by sampling with a fixed seed. CaveFixture supplies caves whose blocks the test can
 * still change.
 */
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "content/BlockData.h"
#include "content/CaveData.h"
#include "content/DropData.h"
#include "content/GameData.h"
#include "content/ItemData.h"
#include "content/PickaxeUpgradeData.h"
#include "content/RuneItemData.h"
#include "content/TaskData.h"
#include "platform/engine/Random.h"
#include "platform/engine/SaturatingCast.h"

namespace Brannok {
namespace {

TEST(ContentFormulas, RuneValuesGrowLinearlyFromLevelOne) {
    RuneItemData rune;
    rune.FirstDefaultValue = 5;
    rune.FirstMultiplierPerLevel = 2;
    rune.SecondDefaultValue = 0.5f;
    rune.SecondMultiplierPerLevel = 0.25f;
    const struct {
        int level;
        float first, second;
    } cases[] = {{1, 5, 0.5f}, {2, 7, 0.75f}, {0, 3, 0.25f}, {10, 23, 2.75f}};
    // The value is the first value plus the growth times (level - 1): level 10 gives 5 + 2 x 9 =
    // 23. Level 0 is not clamped and falls one step below the first value, 5 - 2 = 3.
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(rune.GetFirstValue(c.level), c.first) << "level " << c.level;
        EXPECT_FLOAT_EQ(rune.GetSecondValue(c.level), c.second) << "level " << c.level;
    }
}

TEST(ContentFormulas, KeyChancesAddInRarityOrder) {
    Settings::GameData data;
    data.BaseChanceToDropCommonKey = 10;
    data.BaseChanceToDropRareKey = 5;
    data.BaseChanceToDropEpicKey = 2;
    data.BaseChanceToDropMythicalKey = 1;
    data.BaseChanceToDropLegendaryKey = 0.5f;
    EXPECT_FLOAT_EQ(data.AllKeyDropChances(), 18.5f);
    EXPECT_FLOAT_EQ(data.KeyDropChance(RarityType::Epic), 2);
    // A rarity outside the enum has no chance at all, so a bad value adds nothing to a draw.
    EXPECT_FLOAT_EQ(data.KeyDropChance(static_cast<RarityType>(9)), 0);
}

TEST(ContentFormulas, LevelRequirementGrowsGeometrically) {
    Settings::GameData data;
    data.BaseCaveLevelExperience = 100;
    data.CaveLevelMulptiplier = 1.5f;
    // The base is multiplied once for each level after the first, and fractions are dropped: level
    // 4 needs 100 x 1.5^3 = 337.5, which gives 337.
    const std::map<int, int> expected = {{1, 100}, {2, 150}, {3, 225}, {4, 337}};
    for (const auto& [level, need] : expected) {
        EXPECT_EQ(data.GetExperienceCountToNextLevel(level), need) << "level " << level;
    }
}

TEST(ContentFormulas, RebirthRequirementJumpsAfterTheFirstRebirth) {
    Settings::GameData data;
    data.BaseExperienceToRebirth = 1000;
    data.ExperienceToRebirthMultiplierPerLevel = 1.2f;
    // With no rebirths yet, or a negative count, the base is returned as it is. From the first
    // rebirth on it is base x (count + 1) x multiplier^(count + 1): one rebirth gives 1000 x 2 x
    // 1.44 = 2880, two give 1000 x 3 x 1.728 = 5184.
    const std::map<int, int> expected = {{-1, 1000}, {0, 1000}, {1, 2880}, {2, 5184}};
    for (const auto& [count, need] : expected) {
        EXPECT_EQ(data.GetExperienceCountToRebirth(count), need) << "rebirths " << count;
    }
}

TEST(ContentFormulas, UpgradePricesRoundHalvesToEvenFromTheTrackStart) {
    PickaxeUpgradeData wealth;
    wealth.BasePrice = 10;
    wealth.PriceMultiplierPerLevel = 1.5f;
    PickaxeUpgradeData autoClick = wealth;
    // The exponent counts from FirstLevel, so this track pays the base price at level 0 and the
    // first raised price at level 1.
    autoClick.FirstLevel = 0;
    PickaxeUpgradeData speed = wealth;
    speed.MaxLevel = 4;
    // The curve is read at level / MaxLevel and scales the growth factor before the power is
    // taken: level 3 of 4 reads 1.75.
    speed.PriceMultiplierCurve = Tween::AnimationCurve::Linear(0, 1, 1, 2);
    const struct {
        const PickaxeUpgradeData& table;
        int level, price;
    } cases[] = {
        {wealth, 1, 10},    {wealth, 2, 15},    {wealth, 3, 22}, {wealth, 4, 34}, // 22.5 and 33.75
        {autoClick, 0, 10}, {autoClick, 1, 15},                                   // auto-click starts at 0
        {speed, 2, 22},                                                           // (1.5 x 1.5)^1 x 10 = 22.5
        {speed, 3, 69}, // (1.5 x 1.75)^2 x 10 = 68.9
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.table.GetPrice(c.level), c.price) << "level " << c.level;
    }
}

// The storage figures are the designer's arithmetic: 1.8^2 x 200 is 648 and 1.3^2 x 100 is 169, where
// float powers land just below and truncate one short.
TEST(ContentFormulas, StoragePricesAndCapacitiesFollowTheDesignersDecimals) {
    Settings::GameData data;
    data.StorageUpgradeDefaultPrice = 200;
    data.StorageUpgradePriceMultiplierPerLevel = 1.8f;
    data.DefaultMaxExperiencePerSecond = 100;
    data.MultiplierMaxExperiencePerSecondPerLevel = 1.3f;
    // The bonus is a percentage on top of the capacity and leaves the price alone: 169 x 1.1 =
    // 185.9 gives 185. Both results drop their fraction, as in level 4, where 1166.4 gives 1166
    // and 219.7 gives 219.
    const struct {
        int level;
        float bonus;
        int price, capacity;
    } cases[] = {{1, 0, 200, 100}, {2, 0, 360, 130}, {3, 0, 648, 169}, {3, 10, 648, 185}, {4, 0, 1166, 219}};
    for (const auto& c : cases) {
        EXPECT_EQ(data.GetStorageUpgradePrice(c.level), c.price) << "level " << c.level;
        EXPECT_EQ(data.GetStorageMaxExperiencePerSecond(c.level, c.bonus), c.capacity) << "level " << c.level;
    }
}

TEST(ContentFormulas, RequirementsAndPricesSaturateInsteadOfWrapping) {
    constexpr int top = std::numeric_limits<int>::max();
    // The tuning that once showed "0/-2147483648" at player level 14 and free rebirths from rebirth 26.
    Settings::GameData data;
    data.BaseCaveLevelExperience = 600;
    data.CaveLevelMulptiplier = 3.5f;
    data.BaseExperienceToRebirth = 200000;
    data.ExperienceToRebirthMultiplierPerLevel = 1.25f;
    data.StorageUpgradeDefaultPrice = 200;
    data.StorageUpgradePriceMultiplierPerLevel = 40;
    data.DefaultMaxExperiencePerSecond = 5;
    data.MultiplierMaxExperiencePerSecondPerLevel = 40;
    data.AutoClickUpgradeMaxClickPerMinute = 240;
    data.AutoClickPerMinuteCurve = Tween::AnimationCurve::Linear(0, 0, 1, 1e9f);
    // The last level that fits: 600 x 3.5^12 is about 2.03 billion. One level more is about 7.1
    // billion and stops at the top.
    EXPECT_EQ(data.GetExperienceCountToNextLevel(13), 2027532288);
    EXPECT_EQ(data.GetExperienceCountToNextLevel(14), top);
    // 200000 x 26 x 1.25^26 is about 1.72 billion; the next rebirth would need about 2.23 billion,
    // past the int range.
    EXPECT_EQ(data.GetExperienceCountToRebirth(25), 1720535680);
    EXPECT_EQ(data.GetExperienceCountToRebirth(26), top);
    EXPECT_EQ(data.GetStorageUpgradePrice(7), top);
    EXPECT_EQ(data.GetStorageMaxExperiencePerSecond(8, 0), top);
    EXPECT_EQ(data.GetAutoClickPerMinute(15), top);
    // The 32-bit product base x (count + 1) alone passes the int range here.
    data.BaseExperienceToRebirth = 2000000000;
    data.ExperienceToRebirthMultiplierPerLevel = 1;
    // The growth of 1 leaves only the product 2000000000 x 2, so this fails if that product is
    // taken in 32-bit integers.
    EXPECT_EQ(data.GetExperienceCountToRebirth(1), top);
    PickaxeUpgradeData experience;
    experience.BasePrice = 30;
    experience.PriceMultiplierPerLevel = 1.45f;
    // 30 x 1.45^48 still fits; another factor of 1.45 takes it to about 2.4 billion.
    EXPECT_EQ(experience.GetPrice(49), 1670267520);
    EXPECT_EQ(experience.GetPrice(50), top);
    experience.PriceMultiplierPerLevel = -3; // an odd power of a negative growth
    // Level 60 raises the growth to the power 59, so the price is hugely negative and must stop at
    // the lower limit.
    EXPECT_EQ(experience.GetPrice(60), std::numeric_limits<int>::min());

    // Conversion cuts toward zero, clamps what lies outside the range, infinities included, and
    // turns NaN into 0. The lowest int is written as -top - 1 because negating top alone stops one
    // short of it.
    const struct {
        double value;
        int expected;
    } conversions[] = {{1.9, 1},           {-1.9, -1},      {2147483647.5, top},   {1e300, top},
                       {-1e300, -top - 1}, {INFINITY, top}, {-INFINITY, -top - 1}, {NAN, 0}};
    for (const auto& c : conversions) {
        EXPECT_EQ(Engine::SaturatingInt(c.value), c.expected) << c.value;
    }
}

TEST(ContentFormulas, TextColoursAreUpperCaseHexWithoutAlpha) {
    Settings::TextColorData colors;
    colors.Money = {0.0f, 0.5f, 1.0f, 0.2f};
    colors.EpicKey = {1, 0, 0, 1};
    // 0.5 x 255 = 127.5 rounds up to 128, hex 80, and the alpha of 0.2 leaves no trace.
    EXPECT_EQ(colors.MoneyTextColor(), "0080FF");
    EXPECT_EQ(colors.KeyTextColor(RarityType::Epic), "FF0000");
    // A rarity outside the enum gives an empty string.
    EXPECT_EQ(colors.KeyTextColor(static_cast<RarityType>(7)), "");
}

// A cave whose blocks are owned by the fixture, so slices and blocks can be set per test.
struct CaveFixture {
    std::vector<BlockData> blocks;
    CaveData cave;

    // Both lists are walked with one index, so slices needs an entry for each block.
    CaveFixture(std::vector<std::pair<int, float>> experienceAndHealth, std::vector<Engine::Vec2> slices) {
        // The cave keeps pointers into this vector. Without the reserve a later push_back could
        // move the blocks and leave those pointers dangling.
        blocks.reserve(experienceAndHealth.size());
        for (std::size_t i = 0; i < experienceAndHealth.size(); ++i) {
            BlockData block;
            block.Id = "B" + std::to_string(i);
            block.ExperienceCount = experienceAndHealth[i].first;
            block.Health = experienceAndHealth[i].second;
            blocks.push_back(block);
            cave.BlocksDatas.push_back({&blocks.back(), slices[i]});
        }
    }
};

TEST(ContentFormulas, NormalisedSlicesTileTheDrawInListOrder) {
    // Each slice starts where the one before ended, and keeps its own end unless that lies
    // earlier: {10, 30} after an end of 50 shrinks to the empty {50, 50}. The last of several
    // slices is stretched to 100, while a lone slice has its start moved to 0 but keeps its end of
    // 40.
    const struct {
        std::vector<Engine::Vec2> authored, normalised;
    } cases[] = {
        {{{0, 50}, {10, 30}, {70, 90}}, {{0, 50}, {50, 50}, {50, 100}}},
        {{{5, 20}, {0, 60}, {60, 70}, {0, 0}}, {{0, 20}, {20, 60}, {60, 70}, {70, 100}}},
        {{{30, 40}}, {{0, 40}}},
    };
    for (const auto& c : cases) {
        CaveFixture fixture(std::vector<std::pair<int, float>>(c.authored.size(), {1, 1.0f}), c.authored);
        fixture.cave.NormalizeSpawnSlices();
        for (std::size_t i = 0; i < c.normalised.size(); ++i) {
            EXPECT_EQ(fixture.cave.BlocksDatas[i].SpawnPercentage, c.normalised[i]) << "entry " << i;
        }
    }
}

// The start of a slice belongs to it and the end does not, so 50 draws the second block and 100
// draws none. A cave without blocks gives null.
TEST(ContentFormulas, BlockDrawUsesHalfOpenSlices) {
    CaveFixture fixture({{1, 1}, {2, 1}}, {{0, 50}, {50, 100}});
    EXPECT_EQ(fixture.cave.GetBlockDataAt(0), &fixture.blocks[0]);
    EXPECT_EQ(fixture.cave.GetBlockDataAt(49.99f), &fixture.blocks[0]);
    EXPECT_EQ(fixture.cave.GetBlockDataAt(50), &fixture.blocks[1]);
    EXPECT_EQ(fixture.cave.GetBlockDataAt(100), nullptr);
    EXPECT_EQ(CaveData{}.GetRandomBlockData(Engine::Random::Shared()), nullptr);
}

TEST(ContentFormulas, BlockDrawFollowsTheSliceShares) {
    CaveFixture fixture({{1, 1}, {1, 1}, {1, 1}}, {{0, 50}, {50, 50}, {50, 100}});
    // Cutting the last slice at 75 leaves a quarter of the range uncovered, to show that such
    // draws give null and are not handed to a neighbour. The middle slice is empty and must never
    // be drawn.
    fixture.cave.BlocksDatas[2].SpawnPercentage = {50, 75};
    Engine::Random random(7);
    std::map<const BlockData*, int> counts;
    constexpr int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        ++counts[fixture.cave.GetRandomBlockData(random)];
    }
    // With 20000 draws the spread of a share is at most about 0.0035, so 0.02 leaves ample room,
    // and the fixed seed makes the run repeatable.
    EXPECT_NEAR(counts[&fixture.blocks[0]] / double(draws), 0.50, 0.02);
    EXPECT_EQ(counts[&fixture.blocks[1]], 0);
    EXPECT_NEAR(counts[&fixture.blocks[2]] / double(draws), 0.25, 0.02);
    EXPECT_NEAR(counts[nullptr] / double(draws), 0.25, 0.02);
}

TEST(ContentFormulas, RichestBlockIsTheEarliestMaximum) {
    CaveFixture fixture({{5, 1}, {5, 1}, {3, 1}}, {{0, 30}, {30, 60}, {60, 100}});
    EXPECT_EQ(fixture.cave.GetRichestExperienceBlockData(), &fixture.blocks[0]);
    // The cave points at the fixture's blocks, so a change made here is seen by the next call.
    fixture.blocks[2].ExperienceCount = 6;
    EXPECT_EQ(fixture.cave.GetRichestExperienceBlockData(), &fixture.blocks[2]);
    EXPECT_EQ(CaveData{}.GetRichestExperienceBlockData(), nullptr);
}

TEST(ContentFormulas, AveragesAreWeightedBySliceShare) {
    CaveFixture fixture({{10, 4}, {20, 9}}, {{0, 60}, {60, 100}});
    fixture.cave.BlockExperienceMultiplierPerLevel = 0.5f;
    // Level 1 averages 10 x 0.6 + 20 x 0.4 = 14. The level multiplier is 1 + 0.5 x (level - 1),
    // which makes 21 at level 2 and 28 at level 3.
    const std::map<int, double> expected = {{1, 14.0}, {2, 21.0}, {3, 28.0}};
    for (const auto& [level, average] : expected) {
        EXPECT_NEAR(fixture.cave.GetAveragePricePerBlock(level), average, 1e-5) << "level " << level;
    }
    EXPECT_NEAR(fixture.cave.GetAverageHealthPerBlock(), 4 * 0.6 + 9 * 0.4, 1e-5);
    EXPECT_FLOAT_EQ(fixture.cave.GetExperienceMultiplier(1), 1.0f);
    // An empty cave averages to 0, with no division by an empty range.
    EXPECT_EQ(CaveData{}.GetAveragePricePerBlock(3), 0.0);
}

TEST(ContentFormulas, DropTableWeightsAreInverseRarity) {
    ItemData a, b, c;
    DropData drop;
    // Each entry weighs 1 / rarity, here 1, 1 and 0.5 out of 2.5. That gives shares of 0.4, 0.4
    // and 0.2, so 0.5 falls to the second item and 0.9 to the third.
    drop.ItemDropDatas = {{&a, 1}, {&b, 1}, {&c, 2}};
    EXPECT_EQ(drop.GetDropItemDataAt(0), &a);
    EXPECT_EQ(drop.GetDropItemDataAt(0.4f), &a);
    EXPECT_EQ(drop.GetDropItemDataAt(0.5f), &b);
    EXPECT_EQ(drop.GetDropItemDataAt(0.9f), &c);
    EXPECT_EQ(DropData{}.GetDropItemDataAt(0.5f), nullptr);

    Engine::Random random(3);
    std::map<const ItemData*, int> counts;
    constexpr int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        ++counts[drop.GetDropItemData(random)];
    }
    EXPECT_NEAR(counts[&a] / double(draws), 0.4, 0.02);
    EXPECT_NEAR(counts[&b] / double(draws), 0.4, 0.02);
    EXPECT_NEAR(counts[&c] / double(draws), 0.2, 0.02);
}

TEST(ContentFormulas, CountRangesIncludeBothEnds) {
    DropData drop;
    drop.MoneyDropCount = {3, 5};
    drop.DynamiteDropCount = {2, 2};
    TaskData task;
    task.MinTargetValue = 1;
    task.MaxTargetValue = 2;
    Engine::Random random(11);
    std::map<int, int> money, targets;
    for (int i = 0; i < 3000; ++i) {
        ++money[drop.GetMoneyDropCount(random)];
        ++targets[task.TargetValue(random)];
        // A range with equal ends has one possible result, so each draw is asserted.
        ASSERT_EQ(drop.GetDynamiteDropCount(random), 2);
    }
    // Exactly three distinct amounts, together with the shares checked below for 3, 4 and 5, rule
    // out values beyond either end.
    ASSERT_EQ(money.size(), 3u);
    for (int value = 3; value <= 5; ++value) {
        EXPECT_NEAR(money[value] / 3000.0, 1.0 / 3, 0.04) << value;
    }
    EXPECT_EQ(targets.size(), 2u);
}

} // namespace
} // namespace Brannok
