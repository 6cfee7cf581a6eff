#pragma once

#include <vector>

namespace Brannok {

class AchievementManager;
class ProgressionGame;
struct DailyRewardDataBase;

// How a day of the calendar looks.
enum class DailyRewardState : int { Active = 0, Taken = 1, Closed = 2 };

// The daily calendar: once the second cave is open, a reward can be collected once a day by the trusted
// clock. Collecting on consecutive days walks the calendar (the last day repeats once it is complete);
// more than two days since the last collection restart it. A clock behind the last save offers nothing.
class DailyRewards {
public:
    // Seconds that must pass between two collections.
    static constexpr int DAY_SECONDS = 86400;
    // Seconds after the last collection from which the calendar restarts.
    static constexpr int STREAK_BREAK_SECONDS = 2 * DAY_SECONDS;

    // Works on the game; both must outlive the calendar.
    DailyRewards(ProgressionGame& game, AchievementManager& achievements);

    // True when a reward is due now (at least two caves opened, more than a day since the last
    // collection, the clock not behind the last save); a streak older than two days restarts.
    bool TryShowDailyReward();
    // True while a reward is due and not yet collected.
    bool CanTakeReward();
    // The position of the day collectable now: the streak, starting again at day 1 after the last day.
    int ActiveDay();
    // The look of every day, in calendar order.
    std::vector<DailyRewardState> DayStates();
    // Collects the due reward: walks the streak, stamps the time, pays, checks the streak achievement
    // and saves, in one step. Null (nothing changes) when none is due.
    const DailyRewardDataBase* TakeReward();

private:
    // Seconds since the last collection on the trusted clock.
    int Elapsed();
    // Pays the day's reward.
    void Grant(const DailyRewardDataBase& reward);

    ProgressionGame& _game;
    AchievementManager& _achievements;
};

} // namespace Brannok
