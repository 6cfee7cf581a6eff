#pragma once

#include <cstdint>

#include "sim/SimulationReport.h"

namespace Engine {
class Random;
}

namespace Brannok {

class CaveScreenTimers;
class GameContent;
class MilestoneWatch;
class SimulatedGame;
class Strategy;

// The balance simulator: plays a new game on the content for a number of hours of game time under a
// strategy, with the real rules and no interface (SimulatedGame), at the game's own 60 frames a second,
// and reports one row per minute and the milestones. What the player does costs play time (PlayerPace,
// the tutorials' own times), and the cave screen's bonus box and ad gift come from the clocks the cave
// screen runs (CaveScreenTimers). A player's visits run frame by frame on the manual clock; between visits
// the game is closed (saved) and started again later on the trusted clock, so the offline income and the
// recycling of the time away come from the game's own start-up. The same content, strategy, hours and seed
// give the same report.
class Simulator {
public:
    // The trusted clock's reading when the simulated player first starts the game.
    static constexpr std::int64_t START_TIME = 1'700'000'000;

    // Plays on the content; adWatchSeconds is how long a sponsor card must be watched for the ad gift.
    Simulator(const GameContent& content, float adWatchSeconds);

    // Plays `hours` of game time under the strategy, the game's random source seeded with `seed`.
    SimulationReport Run(Strategy& strategy, double hours, std::uint64_t seed) const;

private:
    // Plays one visit second by second from `second` to `end` (advancing `second`): the strategy's moves
    // whenever a second finds the player free, then frame by frame the tutorials, the cave screen's
    // offers and the taps (or the held block), noting milestones and minute rows.
    void PlayVisit(SimulatedGame& game, Strategy& strategy, int visit, Engine::Random& screenRandom,
                   long& second, long end, SimulationReport& report, MilestoneWatch& milestones) const;
    // One frame of the cave screen's clocks, run while it is shown, and the bonus box and ad gift they
    // bring, taken when the strategy takes them and the player is free.
    void TakeOffers(SimulatedGame& game, const Strategy& strategy, CaveScreenTimers& timers) const;

    const GameContent& _content;
    float _adWatchSeconds;
};

} // namespace Brannok
