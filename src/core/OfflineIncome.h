#pragma once

#include <optional>

#include "core/OfflineIncomeState.h"

namespace Brannok {

class MiningGame;

// What the pickaxe's automatic hits and the storage earned while the game was closed, worked out from
// averages over the current cave by the same per-block rules as play (MiningRates; no block is mined one
// by one), with key rarities drawn at random. The rebirth upgrades "max_offline_time",
// "offline_income_multiplier", "offline_pickaxe_speed_multiplier" and "offline_can_drop_key" raise the
// cap, the income, the offline damage and allow keys.
class OfflineIncome {
public:
    // Offline periods up to this many seconds earn nothing.
    static constexpr float MIN_OFFLINE_TIME = 120.0f;

    // The income multiplier M: the tuning's default plus the "offline_income_multiplier" bonus / 100.
    static float IncomeMultiplier(MiningGame& game);
    // The cap Tmax in seconds: the tuning's default plus the "max_offline_time" bonus in minutes.
    static float MaxOfflineTime(MiningGame& game);

    // The experience the storage makes in offlineTime seconds (after the cap) at the income multiplier:
    // its part of the experience Calculate pays.
    static int StorageExperience(MiningGame& game, float offlineTime);

    // Works out the income of offlineTime seconds (cut to the cap when limitMaxOfflineTime), pays it
    // (keys, money, experience, resources, in that order), counts the blocks as destroyed and returns
    // the record; nothing (and nothing paid) for 120 s or less, for a negative time (logged: the clock
    // went back) or when nothing was earned.
    static std::optional<OfflineIncomeState> Calculate(MiningGame& game, float offlineTime,
                                                       bool limitMaxOfflineTime);
};

} // namespace Brannok
