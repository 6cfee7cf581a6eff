#pragma once

#include "sim/Strategy.h"

namespace Brannok {

// The casual tapper ("casual"), an engaged player: plays without a break, taps three times a second
// (holding the block instead once that hits harder), opens the next cave and rebirths as soon as it can,
// buys whatever upgrade it can pay that costs the least money (pickaxe tracks, storage, the current cave's
// next level), again and again, takes every bonus box but never watches an ad, and every five minutes
// tidies up: collects the tasks and the daily reward, opens the chests, places runes and sells the rest,
// uses its items, breaks its geodes, fills the storage and lets the recycler make money. Each panel it uses
// costs it about a second of play.
class CasualStrategy : public Strategy {
public:
    // Seconds of play between two tidy-ups.
    static constexpr int TIDY_INTERVAL = 300;

    std::string Name() const override { return "casual"; }
    double VisitLength(int) const override { return WHOLE_RUN; }
    float TapsPerSecond(int) const override { return 3.0f; }
    bool TakesBonusBoxes() const override { return true; }
    bool WatchesAdGifts() const override { return false; }
    bool HoldsWhenStronger() const override { return true; }
    void Decide(PlayerActions& actions, const UpgradeValues& values) override;

private:
    int _secondsToTidy = 0;
};

} // namespace Brannok
