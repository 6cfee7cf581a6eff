/*
 * Checks the pickaxe's derived numbers and chance rolls against balance values that each test
 * writes into its own MiningTestGame. A test sets base values in game.data and levels through
 * game.Levels(), adds a rebirth upgrade, rune or booster where needed, and reads the result back
 * through game.pickaxe. Where a roll decides the outcome, its chance is pushed to an extreme so
 * that the result does not depend on luck. The last two tests change levels through the pickaxe
 * itself and look at the stored maxima, the log and the speed event.
 */
#include <gtest/gtest.h>

#include "mining/MiningTestGame.h"
#include "platform/engine/Log.h"

namespace Brannok::Testing {
namespace {

TEST(Pickaxe, MultiplierGrowsWithDamageLevelAndRebirthBonus) {
    MiningTestGame game;
    game.data.BasePickaxeSpeedMultiplier = 2;
    game.data.PickaxeMultiplierSpeedPerLevel = 0.5f;
    EXPECT_FLOAT_EQ(game.pickaxe.GetPickaxeMultiplier(), 2.0f);
    // Level 1 is the base and adds nothing, so level 5 counts four steps: 2 + 0.5 * 4 = 4.
    game.Levels().DamageLevel = 5;
    EXPECT_FLOAT_EQ(game.pickaxe.GetPickaxeMultiplier(), 4.0f);
    // The rebirth bonus is value times level, taken as a percentage of the whole: 10 * 5 = 50 %,
    // so 4 * 1.5 = 6.
    game.SetRebirthUpgrade("pickaxe_speed_multiplier", 10, 5);
    EXPECT_FLOAT_EQ(game.pickaxe.GetPickaxeMultiplier(), 6.0f);
}

TEST(Pickaxe, PictureFollowsTheDamageLevelClampedToTheList) {
    MiningTestGame game;
    // With no pictures configured the lookup has to return without indexing the list.
    EXPECT_EQ(game.pickaxe.GetPickaxeSprite(), "");
    game.data.PickaxeSprites = {"wood", "stone", "iron"};
    // Level 1 is the first entry. Levels past the end stay on the last picture, and level 0 stays
    // on the first instead of giving index -1.
    const std::pair<int, const char*> table[] = {{1, "wood"}, {3, "iron"}, {9, "iron"}, {0, "wood"}};
    for (const auto& [level, sprite] : table) {
        game.Levels().DamageLevel = level;
        EXPECT_EQ(game.pickaxe.GetPickaxeSprite(), sprite) << "damage level " << level;
    }
}

TEST(Pickaxe, AutoClicksFollowTheCurveAtLevelOverFifteen) {
    MiningTestGame game;
    game.data.AutoClickUpgradeMaxClickPerMinute = 90;
    // A straight curve makes the result proportional to level / 15, so level 15 reaches the full
    // 90 clicks.
    game.data.AutoClickPerMinuteCurve = Tween::AnimationCurve::Linear(0, 0, 1, 1);
    EXPECT_EQ(game.pickaxe.GetAutoClickPerMinute(), 0);
    game.Levels().AutoClickLevel = 15;
    EXPECT_EQ(game.pickaxe.GetAutoClickPerMinute(), 90);
    game.Levels().AutoClickLevel = 5; // 90 / 3 = 30, truncated from the curve's single-precision value
    EXPECT_EQ(game.pickaxe.GetAutoClickPerMinute(), 30);
}

TEST(Pickaxe, DoublingAttemptsPerWealthLevel) {
    // The steps are uneven (levels 1 to 3 share one attempt, 8 and 9 share five), so each level is
    // listed instead of being computed by a formula.
    const std::pair<int, int> table[] = {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2},
                                         {6, 3}, {7, 4}, {8, 5}, {9, 5}, {10, 6}};
    for (const auto& [wealth, attempts] : table) {
        EXPECT_EQ(Settings::GameData::MoneyDoublingAttempts(wealth), attempts) << "wealth level " << wealth;
    }
}

TEST(Pickaxe, DroppedMoneyDoublesUpToTheAttemptsAndTakesOneBooster) {
    MiningTestGame game;
    game.data.BaseDroppedMoneyCount = 2;
    game.data.BaseChanceToMoreMoneyCountDropped = 100;
    game.Levels().WealthLevel = 4;
    // Wealth level 4 gives two attempts and a chance of 100 makes both succeed: 2 -> 4 -> 8.
    EXPECT_EQ(game.pickaxe.GetDroppedMoneyCount(), 8);

    auto& money = game.AddItem<BoosterItemData>("money_booster");
    money.MoneyMultiplier = 1.5f;
    game.state.PlayerState.BoosterStates.push_back({"money_booster", 0});
    // The booster multiplies the count after doubling: 8 * 1.5 = 12.
    EXPECT_EQ(game.pickaxe.GetDroppedMoneyCount(), 12);

    game.data.BaseChanceToMoreMoneyCountDropped = -1; // every doubling roll fails
    // Without doubling only the booster is left: 2 * 1.5 = 3.
    EXPECT_EQ(game.pickaxe.GetDroppedMoneyCount(), 3);
}

TEST(Pickaxe, KeyRarityWalksTheBaseWeights) {
    MiningTestGame game;
    game.data.BaseChanceToDropCommonKey = 10;
    game.data.BaseChanceToDropRareKey = 5;
    game.data.BaseChanceToDropEpicKey = 2;
    game.data.BaseChanceToDropMythicalKey = 1;
    game.data.BaseChanceToDropLegendaryKey = 0.5f;
    // The weights add up to upper bounds of 10, 15, 17, 18 and 18.5. A draw equal to a bound
    // belongs to the next rarity, so 10.0 is Rare, while 18.5, the full total, still has to end at
    // Legendary.
    const std::pair<float, RarityType> table[] = {
        {0.0f, RarityType::Common},    {9.99f, RarityType::Common},   {10.0f, RarityType::Rare},
        {16.9f, RarityType::Epic},     {17.5f, RarityType::Mythical}, {18.2f, RarityType::Legendary},
        {18.5f, RarityType::Legendary}};
    for (const auto& [draw, rarity] : table) {
        EXPECT_EQ(game.pickaxe.KeyRarityAt(draw), rarity) << "draw " << draw;
    }
}

TEST(Pickaxe, KeyChanceAddsRebirthBonusAndKeyKeeperRuneButNotTheRarityOdds) {
    MiningTestGame game;
    game.data.BaseChanceToDropCommonKey = 3;
    game.data.BaseChanceToDropRareKey = 1;
    game.SetRebirthUpgrade("drop_key_chance", 0.5f, 4);
    game.PlaceRune("IF002", 6, 0);
    // Base weights 3 + 1, rebirth 0.5 * 4 = 2 and rune 6 add up to 12.
    EXPECT_FLOAT_EQ(game.pickaxe.KeyDropChance(), 12.0f);
    // The bonuses raise only the chance that a key drops. Were they added to the range of the
    // rarity draw, rolls beyond the base weights would pile up on the last rarity. Legendary is
    // accepted because a draw equal to the total ends there.
    for (int i = 0; i < 200; ++i) {
        const RarityType key = game.pickaxe.GetDroppedKey();
        ASSERT_TRUE(key == RarityType::Common || key == RarityType::Rare || key == RarityType::Legendary);
    }
}

TEST(Pickaxe, MoneyChanceIsBoostedBeforeTheTwoTutorials) {
    MiningTestGame game;
    game.data.BaseChanceToDropMoney = 4;
    game.data.MoneyChanceDropMultiplierPerWealthLevel = 1;
    game.Levels().WealthLevel = 3;
    game.PlaceRune("IF001", 1, 0);
    // Base 4, two wealth steps above level 1 and rune 1 make 7, tripled while both tutorials are
    // open. One finished tutorial leaves a factor of 2, both leave 1.
    EXPECT_FLOAT_EQ(game.pickaxe.MoneyDropChance(), 21.0f);
    game.CompleteTutorial("upgrades_tutorial");
    EXPECT_FLOAT_EQ(game.pickaxe.MoneyDropChance(), 14.0f);
    game.CompleteTutorial("cave_upgrade_tutorial");
    EXPECT_FLOAT_EQ(game.pickaxe.MoneyDropChance(), 7.0f);
}

TEST(Pickaxe, OnlyTheFirstBoosterTouchingAFactorCounts) {
    MiningTestGame game;
    game.data.ExperienceMultiplierPerExpLevel = 0.5f;
    game.Levels().ExperienceLevel = 3;
    auto& moneyOnly = game.AddItem<BoosterItemData>("money");
    moneyOnly.MoneyMultiplier = 2;
    auto& first = game.AddItem<BoosterItemData>("xp_small");
    first.ExperienceMultiplier = 1.5f;
    auto& second = game.AddItem<BoosterItemData>("xp_big");
    second.ExperienceMultiplier = 3;
    for (const char* id : {"money", "xp_small", "xp_big"}) {
        game.state.PlayerState.BoosterStates.push_back({id, 0});
    }
    // The "money" booster comes first but leaves experience alone, so it is passed over;
    // "xp_small" then wins and the 3 of "xp_big" is ignored.
    EXPECT_FLOAT_EQ(game.pickaxe.ActiveExperienceBoosterFactor(), 1.5f);
    EXPECT_FLOAT_EQ(game.pickaxe.ActiveMoneyBoosterFactor(), 2.0f);
    // Level 3 gives 1 + 0.5 * 2 = 2, times the booster's 1.5.
    EXPECT_FLOAT_EQ(game.pickaxe.GetExperienceMultiplier(), 3.0f);
}

TEST(Pickaxe, SharpeningRuneAddsItsSecondValueWhenItsRollSucceeds) {
    MiningTestGame game;
    RuneItemData& rune = game.PlaceRune("IF005", 100, 0.75f);
    // The rune's first value is its chance and its second the amount added on success: 1 + 0.75.
    EXPECT_FLOAT_EQ(game.pickaxe.GetExperienceMultiplier(), 1.75f);
    rune.FirstDefaultValue = -1;
    EXPECT_FLOAT_EQ(game.pickaxe.GetExperienceMultiplier(), 1.0f);
    // The rebirth bonus is added to the rune's chance: -1 + 1 * 101 = 100, so the roll succeeds
    // again.
    game.SetRebirthUpgrade("activate_rune_chance", 1, 101);
    EXPECT_FLOAT_EQ(game.pickaxe.GetExperienceMultiplier(), 1.75f);
}

TEST(Pickaxe, ChancesCompareWithAFreshRoll) {
    MiningTestGame game;
    game.data.CriticalDamageChance = 100;
    game.data.ChanceToDropGeode = 100;
    EXPECT_TRUE(game.pickaxe.IsCriticalDamage());
    EXPECT_TRUE(game.pickaxe.GeodeDropped());
    EXPECT_FALSE(game.pickaxe.KeyDropped()); // key chance 0: a roll is never strictly below it
    // The sum decides, not the base value: -20 + 10 * 12 = 100.
    game.data.CriticalDamageChance = -20;
    game.SetRebirthUpgrade("critical_damage_chance", 10, 12);
    EXPECT_TRUE(game.pickaxe.IsCriticalDamage());
}

TEST(Pickaxe, LevelChangesKeepTheMaximumLogMilestonesAndNotify) {
    MiningTestGame game;
    Engine::LogCapture log;
    int speedChanges = 0;
    auto subscription = game.pickaxe.onSpeedChanged.Subscribe([&] { ++speedChanges; });
    game.Levels().DamageLevel = 4;
    game.pickaxe.AddDamage(1);
    EXPECT_EQ(log.Count("Analytics milestone: Pickaxe_damage_5"), 1);
    EXPECT_EQ(game.Levels().MaxDamageLevel, 5);
    game.pickaxe.AddDamage(-4);
    EXPECT_EQ(game.Levels().DamageLevel, 1);
    EXPECT_EQ(game.Levels().MaxDamageLevel, 5);
    // Climbing back to level 5 logs the milestone again although the maximum was already 5: the
    // log follows the level reached, not a new record.
    game.pickaxe.AddDamage(4);
    EXPECT_EQ(log.Count("Analytics milestone: Pickaxe_damage_5"), 2);
    // Each AddDamage call notifies, the lowering one included; the direct write to DamageLevel
    // does not.
    EXPECT_EQ(speedChanges, 3);
}

TEST(Pickaxe, MilestoneNamesPerTrack) {
    MiningTestGame game;
    Engine::LogCapture log;
    // Wealth and experience start at level 1, so adding 19 and 9 lands on 20 and 10. Auto click
    // starts at 0, so 15 lands on 15.
    game.pickaxe.AddWealth(19);
    game.pickaxe.AddExperience(9);
    game.pickaxe.AddAutoClick(15);
    game.pickaxe.AddAutoClick(5);
    EXPECT_TRUE(log.Contains("Analytics milestone: Pickaxe_wealth_20"));
    EXPECT_TRUE(log.Contains("Analytics milestone: Pickaxe_experience_10"));
    EXPECT_TRUE(log.Contains("Analytics milestone: Pickaxe_auto_click_15"));
    // Auto click has no milestone at 20, yet its maximum still rises to 20.
    EXPECT_FALSE(log.ContainsFragment("Pickaxe_auto_click_20"));
    EXPECT_EQ(game.Levels().MaxAutoClickLevel, 20);
}

} // namespace
} // namespace Brannok::Testing
