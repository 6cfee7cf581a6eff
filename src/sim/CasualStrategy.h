#pragma once

#include "sim/Strategy.h"

namespace Brannok {

// The casual tapper ("casual"): plays without a break, taps three times a second, opens the next cave
// and rebirths as soon as it can, takes every reward, item and bonus box but never watches an ad, lets
// the recycler make money, and buys whatever upgrade it can pay that costs the least money (pickaxe
// tracks, storage, the current cave's next level), again and again.
class CasualStrategy : public Strategy {
public:
    std::string Name() const override { return "casual"; }
    double VisitLength(int) const override { return WHOLE_RUN; }
    float TapsPerSecond(int) const override { return 3.0f; }
    bool TakesBonusBoxes() const override { return true; }
    bool WatchesAdGifts() const override { return false; }
    void Decide(PlayerActions& actions, const UpgradeValues& values) override;
};

} // namespace Brannok
