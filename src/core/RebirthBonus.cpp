/*
 * Finds a player's level of a rebirth upgrade and scales the definition's value by it.
 */
#include "core/RebirthBonus.h"

#include "content/RebirthUpgrade.h"
#include "core/PlayerState.h"

namespace Brannok {

int RebirthBonus::Level(const PlayerState& player, std::string_view id) {
    // The first match wins if an id occurs twice.
    for (const RebirthUpgradeState& state : player.RebirthUpgradeStates) {
        if (state.Id == id) {
            return state.Level;
        }
    }
    return 0;
}

float RebirthBonus::Bonus(const RebirthUpgrade* definition, const PlayerState& player, std::string_view id) {
    const int level = Level(player, id);
    // Value 5 at level 3 gives 15.
    return level == 0 || definition == nullptr ? 0.0f : definition->Value * static_cast<float>(level);
}

} // namespace Brannok
