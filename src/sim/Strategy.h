#pragma once

#include <string>

#include "sim/PlayerPace.h"

namespace Brannok {

class PlayerActions;
class UpgradeValues;

// How a simulated player plays: how long each visit to the game lasts and how often they come back,
// how fast they tap (and whether they hold the block instead once holding hits harder), how quickly they
// get about the screens, whether they take the cave screen's bonus box and watch the ad gift, and the
// moves they make whenever a second of play finds them free.
class Strategy {
public:
    // A visit that lasts for the whole simulation.
    static constexpr double WHOLE_RUN = 1e18;

    virtual ~Strategy() = default;

    // The name the command line uses.
    virtual std::string Name() const = 0;
    // Seconds the game stays open on the visit with this index (0 is the first).
    virtual double VisitLength(int visit) const = 0;
    // Seconds from the start of one visit to the start of the next.
    virtual double TimeBetweenVisits() const { return WHOLE_RUN; }
    // Taps a second on the visit with this index.
    virtual float TapsPerSecond(int visit) const = 0;
    // True when the player taps the bonus box whenever it shows.
    virtual bool TakesBonusBoxes() const = 0;
    // True when the player watches the sponsor card for the ad gift whenever it is offered.
    virtual bool WatchesAdGifts() const = 0;
    // True when the player holds the block instead of tapping once the held hits do more a second.
    virtual bool HoldsWhenStronger() const { return false; }
    // How quickly the player gets about the screens and panels.
    virtual PlayerPace Pace() const { return {}; }
    // The player's moves in one second of play; values prices the upgrades for players who weigh them.
    virtual void Decide(PlayerActions& actions, const UpgradeValues& values) = 0;
};

} // namespace Brannok
