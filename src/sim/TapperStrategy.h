#pragma once

#include "sim/Strategy.h"

namespace Brannok {

// The simplest player ("tapper"), the one the script driver's play-tapper plays in the real game: taps
// three times a second without a break, follows the tutorials, takes the daily reward when it shows,
// opens the next cave as soon as the experience pays it and buys the cheapest pickaxe level it can pay,
// again and again; nothing else (no chests, tasks, storage, shop, bonus box or ad gift). It presses at a
// reader's pace: 0.6 s after each press, and a second for the upgrades screen to come in.
class TapperStrategy : public Strategy {
public:
    // Seconds the player takes after each press before the next one.
    static constexpr double REACTION = 0.6;
    // Seconds the upgrades screen takes to scroll into place, which the player waits for.
    static constexpr double SCREEN_SHOW = 1.0;

    std::string Name() const override { return "tapper"; }
    double VisitLength(int) const override { return WHOLE_RUN; }
    float TapsPerSecond(int) const override { return 3.0f; }
    bool TakesBonusBoxes() const override { return false; }
    bool WatchesAdGifts() const override { return false; }
    PlayerPace Pace() const override;
    void Decide(PlayerActions& actions, const UpgradeValues& values) override;
};

} // namespace Brannok
