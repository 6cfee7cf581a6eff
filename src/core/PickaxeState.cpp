/*
 * Compares two pickaxes by sockets and levels, treating an empty socket like one with a default
 * rune.
 */
#include "core/PickaxeState.h"

namespace Brannok {

bool PickaxeState::operator==(const PickaxeState& other) const {
    for (int i = 0; i < RUNE_SOCKETS; ++i) {
        // Without the substitution, a socket that loading filled with an empty record would differ
        // from a never used one.
        if (Runes[i].value_or(PickaxeRuneState()) != other.Runes[i].value_or(PickaxeRuneState())) {
            return false;
        }
    }
    return DamageLevel == other.DamageLevel && WealthLevel == other.WealthLevel &&
           ExperienceLevel == other.ExperienceLevel && AutoClickLevel == other.AutoClickLevel &&
           MaxDamageLevel == other.MaxDamageLevel && MaxWealthLevel == other.MaxWealthLevel &&
           MaxExperienceLevel == other.MaxExperienceLevel && MaxAutoClickLevel == other.MaxAutoClickLevel;
}

} // namespace Brannok
