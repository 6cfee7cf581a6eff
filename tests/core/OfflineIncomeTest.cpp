/*
 * Checks what the game pays for time away against amounts worked out by hand. Each row of the
 * table gets a fresh Offline game, changes it through its setUp function and passes its seconds to
 * OfflineIncome::Calculate. The test then compares both the returned income and what was added to
 * the game's state. Expected amounts are rounded down, so a change to the shared setup shifts
 * nearly every paid row.
 */
#include "core/OfflineIncome.h"

#include <gtest/gtest.h>

#include "content/ResourceItemData.h"
#include "mining/MiningTestGame.h"

namespace Brannok {
namespace {

using Testing::MiningTestGame;

// One block of health 10 worth 1 experience and one resource; the pickaxe's multiplier equals the
// health (5 hits a block) and auto-clicks once a second; storage empty; M = 0.5, cap 2 hours; a key drops
// from 1 % of blocks and money from 25 % of the others, one mineral doubled once with 50 % (1.5 on
// average): 0.37125 minerals a block.
struct Offline : MiningTestGame {
    // The block keeps a pointer to this member, so it has to live as long as the game; a copy of
    // the struct would still point into the first one.
    ResourceItemData resource;
    Offline() {
        resource.Id = "R001";
        block.ResourceItemData = &resource;
        data.BasePickaxeSpeedMultiplier = 10;
        data.AutoClickUpgradeMaxClickPerMinute = 60;
        // With level 15 the curve must give the full 60 clicks a minute: the rows count on 3600
        // clicks an hour, which is 720 blocks at 5 hits each.
        data.AutoClickPerMinuteCurve = Tween::AnimationCurve::Linear(0, 0, 1, 1);
        Levels().AutoClickLevel = 15;
        data.DefaultOfflineIncomeMultiplier = 0.5f;
        data.DefaultMaxOfflineTime = 7200;
        data.BaseChanceToDropMoney = 25;
        data.BaseChanceToMoreMoneyCountDropped = 50;
        data.BaseChanceToDropCommonKey = 1;
        CompleteTutorial("upgrades_tutorial");
        CompleteTutorial("cave_upgrade_tutorial");
        // Entered at value 0 and level 0, so that they change nothing until a row raises one with
        // Upgrade, which only alters entries already present.
        for (const char* id : {"max_offline_time", "offline_income_multiplier",
                               "offline_pickaxe_speed_multiplier", "offline_can_drop_key"}) {
            SetRebirthUpgrade(id, 0, 0);
        }
    }
    // The value belongs to the upgrade's definition and the level to the player's state, so both
    // lists are changed. An id found in neither is silently ignored.
    void Upgrade(const std::string& id, float value, int level) {
        for (auto& upgrade : upgrades) {
            if (upgrade.Id == id) {
                upgrade.Value = value;
            }
        }
        for (auto& state : State().PlayerState.RebirthUpgradeStates) {
            if (state.Id == id) {
                state.Level = level;
            }
        }
    }
};

// When paid is false the test reads none of the numbers after it. blocks counts every block
// broken, while experience, minerals and resources are what is left after the income multiplier.
struct AbsenceCase {
    const char* name;
    float seconds;
    std::function<void(Offline&)> setUp;
    bool paid;
    float time, cap;
    int experience, minerals, resources, keys, blocks;
};

class OfflineIncomeTable : public ::testing::TestWithParam<AbsenceCase> {};

TEST_P(OfflineIncomeTable, PaysTheClosedFormulaForTheAbsence) {
    const AbsenceCase& c = GetParam();
    Offline game;
    c.setUp(game);
    const auto income = OfflineIncome::Calculate(game, c.seconds, true);
    ASSERT_EQ(income.has_value(), c.paid);
    // An absence that pays nothing must also leave the game untouched, down to the count of
    // destroyed blocks.
    if (!c.paid) {
        EXPECT_TRUE(game.experienceAdded.empty() && game.moneyAdded.empty() && game.resourcesAdded.empty());
        EXPECT_EQ(game.state.PlayerState.Stats.BlockDestroyed, 0);
        return;
    }
    EXPECT_FLOAT_EQ(income->OfflineTime, c.time);
    EXPECT_FLOAT_EQ(income->MaxOfflineTime, c.cap);
    EXPECT_EQ(income->Experience, c.experience);
    EXPECT_EQ(income->Minerals, c.minerals);
    EXPECT_EQ(income->KeyCount(), c.keys);
    EXPECT_EQ(game.state.PlayerState.Experience, c.experience);
    EXPECT_EQ(game.state.PlayerState.Money, c.minerals);
    // Resources and keys are added one entry per piece, so the list sizes are the amounts.
    EXPECT_EQ(static_cast<int>(game.resourcesAdded.size()), c.resources);
    EXPECT_EQ(static_cast<int>(game.keysAdded.size()), c.keys);
    EXPECT_EQ(game.state.PlayerState.Stats.BlockDestroyed, c.blocks);
}

const auto plain = [](Offline&) {};

// For the hour within the cap, 3600 clicks / 5 hits = 720 blocks; half of them pay, so 360
// experience and 360 x 0.37125 = 133.65, paid as 133 minerals. Two levels of 30 minutes lift the
// cap from 7200 to 10800 seconds. The income upgrade adds 50 points to the multiplier, 0.5 to 1.0.
// The faster pickaxe needs 3 hits, so 1200 blocks. Keys are 1 % of 360, 3.6 paid as 3, and the
// minerals stay at 133 with or without them.
INSTANTIATE_TEST_SUITE_P(
    Absences, OfflineIncomeTable,
    ::testing::Values(
        AbsenceCase{"TwoMinutesIsNothing", 120, plain, false, 0, 0, 0, 0, 0, 0, 0},
        AbsenceCase{"ClockWentBack", -3600, plain, false, 0, 0, 0, 0, 0, 0, 0},
        AbsenceCase{"AnHourWithinTheCap", 3600, plain, true, 3600, 7200, 360, 133, 360, 0, 720},
        AbsenceCase{"TenHoursStopAtTheCap", 36000, plain, true, 7200, 7200, 720, 267, 720, 0, 1440},
        // Play's per-block rules: a cave at 1.5 x difficulty needs 7 hits a block, and experience level 3
        // (+50 % a level) pays 2 a block.
        AbsenceCase{"DifficultyAndExperienceLevelAsInPlay", 3600,
                    [](Offline& g) {
                        g.state.PlayerState.CaveStates.push_back({"C001", 1, 1.5f});
                        g.data.ExperienceMultiplierPerExpLevel = 0.5f;
                        // Level 1 carries no bonus, so level 3 gives 1 + 2 x 0.5 = 2 experience a
                        // block: 257 paid blocks make 514.
                        g.Levels().ExperienceLevel = 3;
                    },
                    true, 3600, 7200, 514, 95, 257, 0, 514},
        AbsenceCase{"NothingToEarnWithoutAutoClicksOrStorage", 3600,
                    [](Offline& g) { g.Levels().AutoClickLevel = 0; }, false, 0, 0, 0, 0, 0, 0, 0},
        AbsenceCase{"StorageAlonePays", 3600,
                    [](Offline& g) {
                        g.Levels().AutoClickLevel = 0;
                        // The income multiplier applies to storage too: 2 a second x 3600 seconds
                        // x 0.5 = 3600.
                        g.state.PlayerState.StorageState.ExperiencePerSecond = 2.0f;
                    },
                    true, 3600, 7200, 3600, 0, 0, 0, 0},
        AbsenceCase{"LongerCapUpgrade", 36000, [](Offline& g) { g.Upgrade("max_offline_time", 30, 2); }, true,
                    10800, 10800, 1080, 400, 1080, 0, 2160},
        AbsenceCase{"IncomeUpgrade", 3600, [](Offline& g) { g.Upgrade("offline_income_multiplier", 50, 1); },
                    true, 3600, 7200, 720, 267, 720, 0, 720},
        AbsenceCase{"FasterOfflinePickaxe", 3600,
                    [](Offline& g) { g.Upgrade("offline_pickaxe_speed_multiplier", 100, 1); }, true, 3600,
                    7200, 600, 222, 600, 0, 1200},
        AbsenceCase{"KeysOnlyWithTheirUpgrade", 3600,
                    [](Offline& g) { g.Upgrade("offline_can_drop_key", 1, 1); }, true, 3600, 7200, 360, 133,
                    360, 3, 720}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Brannok
