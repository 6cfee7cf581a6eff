/*
 * Works out a rebirth upgrade's present bonus from its looked-up definition and the live player
 * state.
 */
#include "economy/EconomyGame.h"

#include "core/GameState.h"
#include "core/RebirthBonus.h"

namespace Brannok {

float EconomyGame::RebirthUpgradeBonus(std::string_view id) {
    return RebirthBonus::Bonus(FindRebirthUpgrade(id), State().PlayerState, id);
}

} // namespace Brannok
