#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/GameState.h"

namespace Brannok {

// The one range check of every copy of the save that can be played: the local copy, the backend and
// game-services copies, the backups and an import all pass through it, and a copy that fails counts as a
// copy that cannot be read. It holds a state to the ranges the game itself keeps, upper bounds included:
// no negative counter, currency, level, depth or time; levels of the player, the storage, the pickaxe
// tracks, the runes, the rebirth upgrades and every cave from 1 (0 where a level may be unbought) to
// MAX_LEVEL; difficulties from 1; the recycling type 0 or 1; a play time of at most MAX_PLAYTIME_SECONDS;
// no list longer than MAX_LIST_ENTRIES. Reading the text already refused wrong types, numbers beyond
// int32 or float, and unknown enumeration values.
class SaveValidator {
public:
    // The highest level content may give any track (pickaxe, storage, caves, runes, rebirth upgrades).
    static constexpr int MAX_LEVEL = 10000;
    // The longest play time: the whole seconds the game-services copy's metadata can carry (68 years).
    static constexpr double MAX_PLAYTIME_SECONDS = 2147483647.0;
    // The most entries of any list: far beyond every item, task and cave content can name.
    static constexpr std::size_t MAX_LIST_ENTRIES = 100000;

    // The first value out of range, e.g. "PlayerState.Money is -5, expected 0 or more"; nothing when the
    // state is in range.
    static std::optional<std::string> FindProblem(const GameState& state);
    // FindProblem, first requiring what a replacement of the save needs: a current cave and a pickaxe
    // (a load repairs those; an import or a restore must bring them).
    static std::optional<std::string> FindProblemOfReplacement(const GameState& state);
};

} // namespace Brannok
