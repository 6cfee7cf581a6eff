#include "sim/TapperStrategy.h"

#include "sim/PlayerActions.h"
#include "sim/PlayerRoutine.h"
#include "sim/SimulatedGame.h"

namespace Brannok {

namespace {

// The game's headless frame: a press holds the pointer down for one and lets go in the next.
constexpr double FRAME = 1.0 / SimulatedGame::FRAMES_PER_SECOND;

} // namespace

PlayerPace TapperStrategy::Pace() const {
    return {REACTION + 2 * FRAME, SCREEN_SHOW};
}

void TapperStrategy::Decide(PlayerActions& actions, const UpgradeValues&) {
    PlayerRoutine::Progress(actions, "", false);
    actions.CollectDailyReward();
    PlayerRoutine::BuyCheapest(actions, {UpgradeValues::Kind::Speed, UpgradeValues::Kind::Wealth,
                                         UpgradeValues::Kind::Experience, UpgradeValues::Kind::AutoClick});
}

} // namespace Brannok
