/*
 * Checks what a rebirth resets, keeps and reports, when it is refused, how upgrade conditions are
 * judged and what an upgrade level costs. The tests of OnRebirth prepare the player, set the price
 * with AffordRebirth and compare the state and the recorded calls. The conditions are a table run
 * through one parameterised test, with a fresh game for each row. The condition checks and
 * BuyUpgradeLevel are static and work on the game alone.
 */
#include "progression/Rebirth.h"

#include <gtest/gtest.h>

#include "content/RebirthUpgrade.h"
#include "progression/AchievementManager.h"
#include "progression/CaveTasks.h"
#include "progression/ProgressionTestGame.h"

namespace Brannok {
namespace {

using Testing::ProgressionTestGame;

// Members are built in the order they are declared, and each takes references to ones above it, so
// the order has to stay.
struct Rebirths {
    ProgressionTestGame game;
    AchievementManager achievements{game};
    CaveTasks tasks{game, achievements};
    Rebirth rebirth{game, tasks, achievements};

    PlayerState& Player() { return game.state.PlayerState; }
    // Sets the experience to exactly the price asked at the moment of the call, so a test calls it
    // after changing the rest of the player.
    void AffordRebirth() { Player().Experience = game.GetExperienceCountToNextRebirth(); }
};

// A run with something in every field a rebirth touches or must keep.
void FillRun(PlayerState& p) {
    p.Money = 5000;
    p.CaveLevel = 3;
    p.CurrentCave = "C003";
    p.CaveStates = {ProgressionTestGame::Cave("C001"), ProgressionTestGame::Cave("C002"),
                    ProgressionTestGame::Cave("C003")};
    // The first cave is deeper now (120) than its record (80), and the second is the other way
    // round (10 against 300). A rebirth has to raise the first record to 120 and leave the second
    // at 300.
    p.CaveStates[0].CurrentDepth = 120;
    p.CaveStates[0].MaxDepth = 80;
    p.CaveStates[1].CurrentDepth = 10;
    p.CaveStates[1].MaxDepth = 300;
    p.CaveStates[2].Level = 4;
    p.CaveStates[2].PrizeCount = 2;
    p.CaveStates[2].DifficultyMultiplier = 1.6f;
    PickaxeState& pickaxe = *p.PickaxeState;
    pickaxe.DamageLevel = 9;
    pickaxe.WealthLevel = 4;
    pickaxe.ExperienceLevel = 6;
    pickaxe.AutoClickLevel = 3;
    // The best damage level lies above the current one, 12 against 9, so a reset that also lowered
    // the best levels would show.
    pickaxe.MaxDamageLevel = 12;
    pickaxe.MaxWealthLevel = 4;
    pickaxe.MaxExperienceLevel = 6;
    pickaxe.MaxAutoClickLevel = 5;
    pickaxe.Runes[0] = PickaxeRuneState{"IF001", 2};
    p.StorageState.Level = 3;
    p.StorageState.ExperiencePerSecond = 2.5f;
    p.ResourceItems = {{"R001", 40}, {"R007", 3}};
    p.CraftedItemsIds = {"CR001"};
    p.BoosterStates = {{"I006", 1'699'999'900}};
    p.Tasks = {TaskState{"T001", TaskFilterType::C002, "B004", false, 3, 40, 100}};
    p.CommonKeyCount = 4;
    p.EpicKeyCount = 1;
    p.Items = {ItemState{"I002", 2, ""}};
    p.QuickSlots = {"I002"};
    p.RebirthPoints = 2;
    p.RebirthUpgradeStates[0].Level = 3;
    p.CompletedTutorialsIds = {"top_panel_tutorial"};
    p.Stats.BlockDestroyed = 9000;
    p.DailyRewardStrike = 4;
    p.LastDailyRewardTimestamp = 1'699'990'000;
    p.RecyclingState.RecycleType = 1;
}

TEST(Rebirth, ResetsExactlyTheRunAndKeepsEverythingElse) {
    Rebirths r;
    FillRun(r.Player());
    r.AffordRebirth();
    const PlayerState before = r.Player();
    ASSERT_TRUE(r.rebirth.OnRebirth());

    PlayerState expected = before;
    expected.Stats.RebirthCount = 1;
    expected.StorageState.Level = 1;
    expected.StorageState.ExperiencePerSecond = 0.0f;
    expected.CaveStates[0].MaxDepth = 120;
    for (CaveState& cave : expected.CaveStates) {
        cave.CurrentDepth = 0;
        cave.DifficultyMultiplier = 1.0f;
    }
    // The resource records stay in the list with a count of 0, while the crafted items are removed
    // altogether.
    expected.ResourceItems = {{"R001", 0}, {"R007", 0}};
    expected.CraftedItemsIds.clear();
    expected.CaveLevel = 1;
    expected.CurrentCave = "C001";
    expected.BoosterStates.clear();
    expected.RebirthPoints = 3;
    expected.Experience = 0;
    expected.Money = 0;
    expected.PickaxeState->DamageLevel = 1;
    expected.PickaxeState->WealthLevel = 1;
    expected.PickaxeState->ExperienceLevel = 1;
    expected.PickaxeState->AutoClickLevel = 0;
    // The new tasks are not spelled out: their number and cave filter are checked, then they are
    // copied into the expected state so that the comparison below covers the other fields. The old
    // task was filtered on C002, so a leftover would fail the loop.
    ASSERT_EQ(r.Player().Tasks.size(), 3u);
    for (const TaskState& task : r.Player().Tasks) {
        EXPECT_EQ(task.FilterType, TaskFilterType::C001);
    }
    expected.Tasks = r.Player().Tasks;
    EXPECT_EQ(r.Player(), expected);

    ASSERT_FALSE(r.game.events.empty());
    EXPECT_EQ(r.game.events[0].first, "rebirth");
    // The event carries the new rebirth count but the levels from before the reset, with the
    // damage level 9 under PickaxeSpeed. The values therefore have to be gathered before the
    // levels are cleared.
    EXPECT_EQ(r.game.events[0].second, (ProgressionGame::AnalyticsProperties{{"RebirthCount", "1"},
                                                                             {"PickaxeSpeed", "9"},
                                                                             {"PickaxeWealth", "4"},
                                                                             {"PickaxeExperience", "6"},
                                                                             {"PickaxeAutoClick", "3"},
                                                                             {"CaveLevel", "3"}}));
    EXPECT_EQ(r.game.milestones, (std::vector<std::string>{"Rebirth_1"}));
    EXPECT_EQ(r.game.caveLevelScores, (std::vector<int>{1}));
    EXPECT_EQ(r.game.rebirthScores, (std::vector<int>{1}));
    EXPECT_EQ(r.game.reported, (std::vector<std::string>{"achievement_rebirths_1"}));
    EXPECT_EQ(r.game.saves, 1) << "saved once, at the end";
}

TEST(Rebirth, NeedsThePriceStopsAtTheMaximumAndNumbersOnlyItsMilestones) {
    Rebirths r;
    // One point short of the price is refused, and the refusal saves nothing.
    r.Player().Experience = r.game.GetExperienceCountToNextRebirth() - 1;
    EXPECT_FALSE(r.rebirth.OnRebirth());
    EXPECT_EQ(r.game.saves, 0);
    r.Player().Stats.RebirthCount = 5;
    r.AffordRebirth();
    EXPECT_TRUE(r.rebirth.OnRebirth()) << "experience exactly at the price";
    EXPECT_TRUE(r.game.milestones.empty()) << "a sixth rebirth has no numbered event";
    // At the maximum count even the full price is refused. The experience has to be set again
    // because the rebirth above spent it.
    r.Player().Stats.RebirthCount = r.game.Content().GameData().MaxRebirthLevel;
    r.AffordRebirth();
    EXPECT_TRUE(r.rebirth.IsMaxLevel());
    EXPECT_FALSE(r.rebirth.OnRebirth());
}

// One row of the table. The value is text whose form depends on the type: a cave id, a number, or
// an upgrade id and a level joined by a semicolon, as in activate_rune_chance;2.
struct ConditionCase {
    const char* name;
    RebirthConditionType type;
    const char* value;
    std::function<void(PlayerState&)> setUp;
    bool tab;   // the tab looks unlocked
    bool panel; // the level can be bought
};

class RebirthConditions : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(RebirthConditions, TabAndPanelChecks) {
    Rebirths r;
    GetParam().setUp(r.Player());
    RebirthUpgrade upgrade;
    upgrade.Id = "test";
    upgrade.Condition = RebirthUpgradeCondition{GetParam().type, GetParam().value};
    EXPECT_EQ(Rebirth::CheckCondition(r.game, upgrade), GetParam().tab);
    EXPECT_EQ(Rebirth::CheckRebirthCondition(r.game, upgrade), GetParam().panel);
}

const auto none = [](PlayerState&) {};

// The two checks part in two rows. For damage 5, a current and best level of 4 opens the tab,
// which accepts one level less, but not the panel. For wealth 5, a current level of 1 with a best
// of 5 does the opposite, since the tab reads the current level and the panel the best one. Auto
// click has no such allowance: 3 of 4 fails both. The row names become test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Types, RebirthConditions,
    ::testing::Values(
        ConditionCase{"NoneIsMet", RebirthConditionType::None, "", none, true, true},
        ConditionCase{"CaveNotOpened", RebirthConditionType::UnlockedCave, "C002", none, false, false},
        ConditionCase{"CaveOpened", RebirthConditionType::UnlockedCave, "C002",
                      [](PlayerState& p) { p.CaveStates.push_back(ProgressionTestGame::Cave("C002")); }, true,
                      true},
        ConditionCase{"UpgradeBelowLevel", RebirthConditionType::RebirthUpgradeLevel,
                      "activate_rune_chance;2", [](PlayerState& p) { p.RebirthUpgradeStates[0].Level = 1; },
                      false, false},
        ConditionCase{"UpgradeWithoutRecordCountsAsMet", RebirthConditionType::RebirthUpgradeLevel, "gone;2",
                      none, true, true},
        ConditionCase{
            "DamageOneBelowLooksOpenButIsLocked", RebirthConditionType::PickaxeDamageLevel, "5",
            [](PlayerState& p) { p.PickaxeState->DamageLevel = p.PickaxeState->MaxDamageLevel = 4; }, true,
            false},
        ConditionCase{"BestWealthBuysAfterARebirth", RebirthConditionType::PickaxeWealthLevel, "5",
                      [](PlayerState& p) { p.PickaxeState->MaxWealthLevel = 5; }, false, true},
        ConditionCase{
            "ExperienceLevel", RebirthConditionType::PickaxeExperienceLevel, "3",
            [](PlayerState& p) { p.PickaxeState->ExperienceLevel = p.PickaxeState->MaxExperienceLevel = 3; },
            true, true},
        ConditionCase{
            "AutoClickHasNoLookAhead", RebirthConditionType::PickaxeAutoClickLevel, "4",
            [](PlayerState& p) { p.PickaxeState->AutoClickLevel = p.PickaxeState->MaxAutoClickLevel = 3; },
            false, false},
        ConditionCase{"RebirthCount", RebirthConditionType::RebirthCount, "1",
                      [](PlayerState& p) { p.Stats.RebirthCount = 1; }, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Rebirth, ALevelCostsOnePointUpToTheMaximumBehindItsCondition) {
    Rebirths r;
    const RebirthUpgrade& storage = *r.game.Content().FindRebirthUpgrade("storage_capacity_multiplier");
    const RebirthUpgrade& eps = *r.game.Content().FindRebirthUpgrade("eps_multiplier");
    EXPECT_FALSE(Rebirth::BuyUpgradeLevel(r.game, eps)) << "no point";
    r.Player().RebirthPoints = 1;
    // There is a point now, but eps_multiplier is still at level 0, so the condition is what
    // refuses. Buying eps_multiplier next spends that same point, which shows that the refusal did
    // not take it.
    EXPECT_FALSE(Rebirth::BuyUpgradeLevel(r.game, storage)) << "needs eps_multiplier at 2";
    EXPECT_TRUE(Rebirth::BuyUpgradeLevel(r.game, eps));
    EXPECT_EQ(r.game.RebirthUpgradeLevel("eps_multiplier"), 1);
    EXPECT_EQ(r.Player().RebirthPoints, 0);
    EXPECT_EQ(r.game.saves, 1);
    EXPECT_EQ(r.game.events.back().first, "rebirth_upgrade");
    r.Player().RebirthPoints = 1;
    // The level is set in the record itself, so reaching the maximum takes no points and the one
    // point left can only be refused for the level.
    for (RebirthUpgradeState& state : r.Player().RebirthUpgradeStates) {
        if (state.Id == eps.Id) {
            state.Level = eps.MaxLevel;
        }
    }
    EXPECT_FALSE(Rebirth::BuyUpgradeLevel(r.game, eps)) << "at its maximum";
    EXPECT_EQ(r.Player().RebirthPoints, 1);
}

} // namespace
} // namespace Brannok
