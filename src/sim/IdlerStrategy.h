#pragma once

#include "sim/Strategy.h"

namespace Brannok {

// The idler ("idler"): a first visit of ten minutes of tapping (three a second) to get going, then two
// short visits a day, twelve hours apart, without a single tap: the game pays the offline income and the
// recycling of the time away on start, and the idler collects the rewards, uses the items (selling its
// geodes, which it has no taps for), fills the storage, recycles for money and buys what keeps paying
// while the game is closed (automatic clicks
// first, then the cheapest of speed, wealth and storage), opens caves and rebirths when it can, and
// leaves again. Its rebirth points go to the offline upgrades first.
class IdlerStrategy : public Strategy {
public:
    std::string Name() const override { return "idler"; }
    double VisitLength(int visit) const override;
    double TimeBetweenVisits() const override;
    float TapsPerSecond(int visit) const override;
    bool TakesBonusBoxes() const override { return false; }
    bool WatchesAdGifts() const override { return false; }
    void Decide(PlayerActions& actions, const UpgradeValues& values) override;
};

} // namespace Brannok
