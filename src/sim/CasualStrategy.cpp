/*
 * Makes the casual player's moves through PlayerRoutine, tidying up at intervals.
 */
#include "sim/CasualStrategy.h"

#include "sim/PlayerActions.h"
#include "sim/PlayerRoutine.h"

namespace Brannok {

void CasualStrategy::Decide(PlayerActions& actions, const UpgradeValues&) {
    PlayerRoutine::Progress(actions, "pickaxe_speed_multiplier,eps_multiplier,drop_minerals_chance");
    // Starting from 0, the first call tidies, then every 300th call after it.
    if (--_secondsToTidy <= 0) {
        _secondsToTidy = TIDY_INTERVAL;
        PlayerRoutine::Tidy(actions, {});
    }
    PlayerRoutine::BuyCheapest(actions, PlayerRoutine::ALL_UPGRADES);
}

} // namespace Brannok
