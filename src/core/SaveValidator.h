#pragma once

#include <optional>
#include <string>

#include "core/GameState.h"

namespace Brannok {

// Checks a state that comes from outside the running game (an imported text, a backup) against the
// ranges the game itself keeps, so a replacement never puts a save in place that the rules cannot play:
// no negative counter, currency, level, depth or time; levels of the player, the storage, the pickaxe
// tracks and every cave from 1; difficulties from 1; the recycling type 0 or 1; a current cave and a
// pickaxe present. Reading the text already refused wrong types, numbers beyond int32 or float, and
// unknown enumeration values.
class SaveValidator {
public:
    // The first value out of range, e.g. "PlayerState.Money is -5, expected 0 or more"; nothing when the
    // state is in range.
    static std::optional<std::string> FindProblem(const GameState& state);
};

} // namespace Brannok
