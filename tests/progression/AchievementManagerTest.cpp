/*
 * Checks which achievement ids are reported for given counters and player states, and in which
 * order. A ProgressionTestGame stands in for the game and records the reports in a list, which the
 * tests compare as a whole, so an extra, missing or misplaced id fails. The ladder cases go
 * through one parameterised test, while resending and state-based achievements have tests of their
 * own.
 */
#include "progression/AchievementManager.h"

#include <gtest/gtest.h>

#include "progression/ProgressionTestGame.h"

namespace Brannok {
namespace {

using Testing::ProgressionTestGame;
using Ids = std::vector<std::string>;

// One counter value and the ids it must report. The check is a pointer to a member function, so a
// single test body can serve counters with different methods.
struct LadderCase {
    const char* name;
    void (AchievementManager::*check)(int);
    int value;
    Ids expected;
};

class AchievementLadder : public ::testing::TestWithParam<LadderCase> {};

TEST_P(AchievementLadder, ReportsEveryRungReachedInOrder) {
    ProgressionTestGame game;
    AchievementManager achievements(game);
    (achievements.*GetParam().check)(GetParam().value);
    EXPECT_EQ(game.reported, GetParam().expected);
}

// A value reports the rungs at or below it, lowest first: 60000 blocks reach 10000, 25000 and
// 50000, and an auto-click level of 9 reaches 5 but not the next rung. The last argument turns the
// case name into the test name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Counters, AchievementLadder,
    ::testing::Values(
        LadderCase{"StreakOfSixReportsNothing", &AchievementManager::CheckDailyRewardStrikeCondition, 6, {}},
        LadderCase{"StreakOfSevenReportsRowOne",
                   &AchievementManager::CheckDailyRewardStrikeCondition,
                   7,
                   {"achievement_daily_streak_7"}},
        LadderCase{"SixtyThousandBlocksReportRowsTwoToFive",
                   &AchievementManager::CheckBlockDestroyedCondition,
                   60000,
                   {"achievement_blocks_10000", "achievement_blocks_25000", "achievement_blocks_50000"}},
        LadderCase{"OneRebirthReportsTheFirstRung",
                   &AchievementManager::CheckRebirthCountCondition,
                   1,
                   {"achievement_rebirths_1"}},
        LadderCase{"HundredRebirthsReportTheWholeLadder",
                   &AchievementManager::CheckRebirthCountCondition,
                   100,
                   {"achievement_rebirths_1", "achievement_rebirths_5", "achievement_rebirths_10",
                    "achievement_rebirths_25", "achievement_rebirths_50", "achievement_rebirths_100"}},
        LadderCase{"AutoClickJustBelowARung",
                   &AchievementManager::CheckPickaxeAutoClickLevelCondition,
                   9,
                   {"achievement_pickaxe_auto_click_5"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AchievementManager, AReportTheServicesTookIsNotSentAgainOneTheyRefusedIs) {
    ProgressionTestGame game;
    AchievementManager achievements(game);
    game.signedIn = false;
    achievements.CheckRebirthCountCondition(1);
    game.signedIn = true;
    achievements.CheckRebirthCountCondition(1);
    achievements.CheckRebirthCountCondition(5);
    // The first entry is the attempt made while signed out, which the test game records although
    // it was refused. The same id is therefore sent again after sign-in, and the third check adds
    // the rung for 5 without repeating the one for 1.
    EXPECT_EQ(game.reported,
              (Ids{"achievement_rebirths_1", "achievement_rebirths_1", "achievement_rebirths_5"}));
}

TEST(AchievementManager, StateRungsFollowRuneSlotsCavesAndCaveLevels) {
    ProgressionTestGame game;
    AchievementManager achievements(game);
    PlayerState& player = game.state.PlayerState;
    auto& runes = player.PickaxeState->Runes;
    runes[0] = PickaxeRuneState{"IF001", 1};
    runes[1] = PickaxeRuneState{"IF002", 1};
    // Two of the three sockets hold a rune, so the check has to stay silent.
    achievements.CheckMaxRuneCountCondition();
    EXPECT_TRUE(game.reported.empty()) << "one socket is still empty";
    runes[2] = PickaxeRuneState{"IF003", 1};
    player.CaveStates.push_back(ProgressionTestGame::Cave("C005"));
    // Level 6 is past the rung at 5, so the rung counts as reached without an exact match.
    player.CaveStates.back().Level = 6;
    // One call runs the separate checks, and the list below also fixes their order: runes, then
    // cave level, then the opened cave.
    achievements.CheckAllConditions();
    EXPECT_EQ(game.reported,
              (Ids{"achievement_all_rune_slots", "achievement_cave_level_5", "achievement_cave_c005"}));
}

} // namespace
} // namespace Brannok
