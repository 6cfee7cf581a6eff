#pragma once

#include "sim/Strategy.h"

namespace Brannok {

// The optimiser ("optimiser"): plays without a break and taps three times a second like the casual
// tapper (holding the block instead once that hits harder), takes every bonus box and watches the sponsor
// card for every ad gift, buys keys and boosters in the shop when they cost little of its money, and
// spends on the upgrade worth the most income per second of income it costs (UpgradeValues), saving up for
// it when it cannot pay it yet. Every two minutes it tidies up like the casual player, but trades its keys
// up the exchange first and melts runes too unsure to feed into surer ones instead of selling them. It
// rebirths as soon as it can: every rebirth raises what the blocks pay for good, so climbing back comes
// quicker than the next level-up would; its rebirth points go to the mining and storage upgrades first.
class OptimiserStrategy : public Strategy {
public:
    std::string Name() const override { return "optimiser"; }
    double VisitLength(int) const override { return WHOLE_RUN; }
    float TapsPerSecond(int) const override { return 3.0f; }
    bool TakesBonusBoxes() const override { return true; }
    bool WatchesAdGifts() const override { return true; }
    bool HoldsWhenStronger() const override { return true; }
    void Decide(PlayerActions& actions, const UpgradeValues& values) override;

    // Seconds of play between two tidy-ups.
    static constexpr int TIDY_INTERVAL = 120;

private:
    int _secondsToTidy = 0;
};

} // namespace Brannok
