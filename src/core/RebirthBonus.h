#pragma once

#include <string_view>

namespace Brannok {

struct PlayerState;
struct RebirthUpgrade;

// How far a rebirth upgrade, found by its fixed id, scales a rule: its definition's Value times the
// player's Level of it.
class RebirthBonus {
public:
    // The player's level of the upgrade (0 when it has no state).
    static int Level(const PlayerState& player, std::string_view id);
    // Value x level of the upgrade; 0 when it is not bought or has no definition.
    static float Bonus(const RebirthUpgrade* definition, const PlayerState& player, std::string_view id);
};

} // namespace Brannok
