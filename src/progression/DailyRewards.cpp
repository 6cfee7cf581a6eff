/*
 * Decides whether a calendar reward is due, picks it by the streak and pays it. The saved player
 * state carries it all: the time of the last collection and DailyRewardStrike, which grows by one
 * per collection and, taken modulo the number of days, gives the active day. ActiveDay and
 * DayStates read that counter as it stands, so TryShowDailyReward, which clears a broken streak,
 * has to run before the days are displayed.
 */
#include "progression/DailyRewards.h"

#include <algorithm>

#include "content/GameContent.h"
#include "content/ItemDailyRewardData.h"
#include "content/KeyDailyRewardData.h"
#include "core/GameState.h"
#include "platform/engine/Log.h"
#include "progression/AchievementManager.h"
#include "progression/ItemReward.h"
#include "progression/ProgressionGame.h"

namespace Brannok {

DailyRewards::DailyRewards(ProgressionGame& game, AchievementManager& achievements)
    : _game(game), _achievements(achievements) {}

int DailyRewards::Elapsed() {
    return _game.Now() - _game.State().PlayerState.LastDailyRewardTimestamp;
}

bool DailyRewards::CanTakeReward() {
    const PlayerState& player = _game.State().PlayerState;
    if (player.CaveStates.size() < 2 || _game.Content().DailyRewards().empty()) {
        return false;
    }
    if (_game.Now() < player.LastSaveTimestamp) {
        Engine::Log::Warning("DailyReward: the trusted clock is behind the last save; no reward is offered");
        return false;
    }
    // Strictly more than a day: at 86400 seconds nothing is due yet, at 86401 it is.
    return Elapsed() > DAY_SECONDS;
}

bool DailyRewards::TryShowDailyReward() {
    if (!CanTakeReward()) {
        return false;
    }
    if (Elapsed() > STREAK_BREAK_SECONDS) {
        _game.State().PlayerState.DailyRewardStrike = 0;
    }
    return true;
}

int DailyRewards::ActiveDay() {
    // The calendar starts again after its last day, so a long streak walks through every reward again.
    const int days = static_cast<int>(_game.Content().DailyRewards().size());
    // A negative counter would give a negative remainder, which TakeReward would use as an index.
    // With 7 days, a strike of 9 gives 9 % 7 = 2, the third day.
    const int strike = std::max(0, static_cast<int>(_game.State().PlayerState.DailyRewardStrike));
    return days > 0 ? strike % days : 0;
}

std::vector<DailyRewardState> DailyRewards::DayStates() {
    const int days = static_cast<int>(_game.Content().DailyRewards().size());
    const int active = ActiveDay();
    std::vector<DailyRewardState> states;
    for (int i = 0; i < days; ++i) {
        states.push_back(i == active  ? DailyRewardState::Active
                         : i < active ? DailyRewardState::Taken
                                      : DailyRewardState::Closed);
    }
    return states;
}

const DailyRewardDataBase* DailyRewards::TakeReward() {
    if (!CanTakeReward()) {
        return nullptr;
    }
    // The streak can also break between the offer and the collection, so the test is repeated
    // here, before ActiveDay reads the counter.
    if (Elapsed() > STREAK_BREAK_SECONDS) {
        _game.State().PlayerState.DailyRewardStrike = 0;
    }
    // Picked before the counter goes up, otherwise the following day's reward would be paid.
    // CanTakeReward has already ruled out an empty list.
    const DailyRewardDataBase* reward = _game.Content().DailyRewards()[static_cast<std::size_t>(ActiveDay())];
    _game.RunAtomically([&] {
        PlayerState& player = _game.State().PlayerState;
        player.DailyRewardStrike += 1;
        // Brings Elapsed back to 0, so a second call returns null until another day has passed.
        player.LastDailyRewardTimestamp = _game.Now();
        Grant(*reward);
        _achievements.CheckDailyRewardStrikeCondition(player.DailyRewardStrike);
    });
    return reward;
}

void DailyRewards::Grant(const DailyRewardDataBase& reward) {
    if (const auto* keys = dynamic_cast<const KeyDailyRewardData*>(&reward)) {
        _game.AddKey(keys->RarityType, keys->Count);
    } else if (const auto* item = dynamic_cast<const ItemDailyRewardData*>(&reward); item && item->ItemData) {
        // The calendar has a single chance range, used for runes and hammers alike.
        const IntRange chance = _game.Content().Gifts().DailyRewardChance;
        ItemReward::Grant(_game, *item->ItemData, item->Count, {chance, chance});
    }
}

} // namespace Brannok
