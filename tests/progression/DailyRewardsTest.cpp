/*
 * Drives DailyRewards on a test game whose clock is the plain number game.now, so that a day
 * passes by adding seconds. The tests check when a reward falls due, which day of the calendar it
 * belongs to and what collecting it changes in the player's state. They ask TryShowDailyReward
 * first and TakeReward second, and most read the outcome from the day number, the streak and the
 * timestamp of the last collection.
 */
#include "progression/DailyRewards.h"

#include <gtest/gtest.h>

#include "content/ItemDailyRewardData.h"
#include "content/KeyDailyRewardData.h"
#include "progression/AchievementManager.h"
#include "progression/ProgressionTestGame.h"

namespace Brannok {
namespace {

using Testing::ProgressionTestGame;
using State = DailyRewardState;

constexpr int DAY = DailyRewards::DAY_SECONDS;

// A player with two caves open, on a fixed clock.
struct Calendar {
    // Declared first because both managers below are built with a reference to it; it is also
    // destroyed last.
    ProgressionTestGame game;
    AchievementManager achievements{game};
    DailyRewards daily{game, achievements};

    Calendar() { game.state.PlayerState.CaveStates.push_back(ProgressionTestGame::Cave("C002")); }
    // Lets the seconds pass and collects whatever is due; the day collected (from 1), 0 for none.
    int WaitAndTake(int seconds) {
        game.now += seconds;
        if (!daily.TryShowDailyReward()) {
            return 0;
        }
        // Read before TakeReward, which moves the streak on. ActiveDay counts from 0, so the first
        // day is reported as 1 and 0 stays free to mean nothing was collected.
        const int day = daily.ActiveDay() + 1;
        return daily.TakeReward() != nullptr ? day : 0;
    }
};

TEST(DailyRewards, NothingBeforeTheSecondCaveThenDayOneWhatEverTheClock) {
    Calendar calendar;
    calendar.game.state.PlayerState.CaveStates.pop_back();
    EXPECT_FALSE(calendar.daily.TryShowDailyReward());
    calendar.game.state.PlayerState.CaveStates.push_back(ProgressionTestGame::Cave("C002"));
    EXPECT_EQ(calendar.WaitAndTake(0), 1);
}

TEST(DailyRewards, ConsecutiveDaysWalkTheCalendarAMissedDayRestartsIt) {
    Calendar calendar;
    EXPECT_EQ(calendar.WaitAndTake(0), 1);
    EXPECT_EQ(calendar.WaitAndTake(DAY - 60), 0) << "23 h 59 min later nothing is due";
    // The refused attempt collected nothing, so the wait still runs from day 1: DAY - 60 + 61 is
    // DAY + 1 seconds.
    EXPECT_EQ(calendar.WaitAndTake(61), 2) << "24 h 1 s after the first collection";
    EXPECT_EQ(calendar.WaitAndTake(DAY + 1), 3);
    EXPECT_EQ(calendar.WaitAndTake(2 * DAY + 1), 1) << "48 h 1 s later the calendar restarts";
}

TEST(DailyRewards, ARewardIsPaidOnceAndSavedWithTheCollection) {
    Calendar calendar;
    ProgressionTestGame& game = calendar.game;
    ASSERT_TRUE(calendar.daily.TryShowDailyReward());
    ASSERT_NE(calendar.daily.TakeReward(), nullptr);
    EXPECT_EQ(calendar.daily.TakeReward(), nullptr) << "a second collection the same day";
    EXPECT_EQ(game.state.PlayerState.DailyRewardStrike, 1);
    EXPECT_EQ(game.state.PlayerState.LastDailyRewardTimestamp, game.now);
    // One save covers both calls, since the refused second collection writes nothing.
    EXPECT_EQ(game.saves, 1);
    // Day 1 of the content is a gift, which scales its minerals with the cave when it is opened.
    ASSERT_EQ(game.items.size(), 1u);
    EXPECT_EQ(game.items[0].id, "I003");
    EXPECT_EQ(game.items[0].count, 1);
}

TEST(DailyRewards, ACompleteCalendarStartsAgainFromItsFirstDay) {
    // Pairs of a stored streak and the day it must open, the streak modulo 7: 7 gives 0, 9 gives 2
    // and 13 gives 6.
    for (const auto& [streak, active] : {std::pair{7, 0}, std::pair{9, 2}, std::pair{13, 6}}) {
        Calendar calendar;
        calendar.game.state.PlayerState.DailyRewardStrike = streak;
        // Ten seconds past one day: late enough for a reward to be due, too early for the restart
        // that follows a missed day.
        calendar.game.state.PlayerState.LastDailyRewardTimestamp = calendar.game.now - DAY - 10;
        ASSERT_TRUE(calendar.daily.TryShowDailyReward());
        const std::vector<State> states = calendar.daily.DayStates();
        ASSERT_EQ(states.size(), 7u);
        for (int day = 0; day < 7; ++day) {
            const State expected = day < active    ? State::Taken
                                   : day == active ? State::Active
                                                   : State::Closed;
            EXPECT_EQ(states[static_cast<std::size_t>(day)], expected)
                << "streak " << streak << " day " << day;
        }
        EXPECT_EQ(calendar.daily.TakeReward(),
                  calendar.game.Content().DailyRewards()[static_cast<std::size_t>(active)]);
        EXPECT_EQ(calendar.game.state.PlayerState.DailyRewardStrike, streak + 1)
            << "the streak keeps counting";
    }
}

TEST(DailyRewards, AClockBehindTheLastSaveOffersNothing) {
    Calendar calendar;
    // The clock reads an hour before the last save. Without this line the new calendar would offer
    // day 1 at once.
    calendar.game.state.PlayerState.LastSaveTimestamp = calendar.game.now + 3600;
    EXPECT_FALSE(calendar.daily.TryShowDailyReward());
    EXPECT_EQ(calendar.daily.TakeReward(), nullptr);
}

} // namespace
} // namespace Brannok
