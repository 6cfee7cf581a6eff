/*
 * Turns the state into its plain JSON view and walks it recursively, checking each number against
 * a small table of ranges. Two required fields are tested beforehand. The walk stops at the first
 * problem and returns it as a sentence.
 */
#include "core/SaveValidator.h"

#include <array>
#include <limits>
#include <string>

namespace Brannok {

namespace {

// The range of the numbers at a path of the plain view; "*" stands for any list index.
struct Bound {
    // Compared as a whole string with the pattern built by Check, so a renamed JSON member
    // silently falls back to the default range.
    const char* path;
    double min;
    double max;
};

// No number is greater than infinity, so the upper check never fails for these entries.
constexpr double NO_MAX = std::numeric_limits<double>::infinity();

// Every number not listed here must be 0 or more.
constexpr std::array<Bound, 8> BOUNDS{{
    {"PlayerState.CaveLevel", 1, NO_MAX},
    {"PlayerState.StorageState.Level", 1, NO_MAX},
    {"PlayerState.PickaxeState.DamageLevel", 1, NO_MAX},
    {"PlayerState.PickaxeState.WealthLevel", 1, NO_MAX},
    {"PlayerState.PickaxeState.ExperienceLevel", 1, NO_MAX},
    {"PlayerState.CaveStates.*.Level", 1, NO_MAX},
    {"PlayerState.CaveStates.*.DifficultyMultiplier", 1, NO_MAX},
    {"PlayerState.RecyclingState.RecycleType", 0, 1},
}};

Bound BoundOf(const std::string& pattern) {
    for (const Bound& bound : BOUNDS) {
        if (pattern == bound.path) {
            return bound;
        }
    }
    // The default for unlisted numbers: zero or more, with no upper limit.
    return {"", 0, NO_MAX};
}

// Bounds are whole numbers.
std::string Whole(double value) {
    // The cast drops the decimals std::to_string would print for a double ("1.000000"). Infinity
    // must not get here, so Expected handles NO_MAX first.
    return std::to_string(static_cast<long long>(value));
}

std::string Expected(const Bound& bound) {
    if (bound.max == NO_MAX) {
        return "expected " + Whole(bound.min) + " or more";
    }
    return "expected " + Whole(bound.min) + " to " + Whole(bound.max);
}

std::string Join(const std::string& path, const std::string& key) {
    // Top-level names get no leading dot.
    return path.empty() ? key : path + "." + key;
}

// Walks the plain view; `path` names the value for the message, `pattern` has "*" for list indices.
std::optional<std::string> Check(const Json& value, const std::string& path, const std::string& pattern) {
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) {
            if (auto problem = Check(child, Join(path, key), Join(pattern, key))) {
                return problem;
            }
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            // Element 3 of CaveStates has the path "PlayerState.CaveStates.3.Level" but the
            // pattern "PlayerState.CaveStates.*.Level", so one table entry covers the whole list.
            if (auto problem = Check(value[i], Join(path, std::to_string(i)), Join(pattern, "*"))) {
                return problem;
            }
        }
    } else if (value.is_number()) {
        const Bound bound = BoundOf(pattern);
        const double number = value.get<double>();
        // Both ends are allowed: a RecycleType of 1 passes, while 2 gives
        // "PlayerState.RecyclingState.RecycleType is 2, expected 0 to 1".
        if (number < bound.min || number > bound.max) {
            return path + " is " + value.dump() + ", " + Expected(bound);
        }
    }
    // Strings, booleans and nulls also end here, unchecked.
    return std::nullopt;
}

} // namespace

std::optional<std::string> SaveValidator::FindProblem(const GameState& state) {
    const PlayerState& player = state.PlayerState;
    // The walk looks only at numbers, so an empty cave id or an absent pickaxe would pass it
    // unnoticed.
    if (player.CurrentCave.empty()) {
        return "PlayerState.CurrentCave is empty, expected the id of a cave";
    }
    if (!player.PickaxeState) {
        return "PlayerState.PickaxeState is missing";
    }
    return Check(state.ToJson(JsonForm::Plain), "", "");
}

} // namespace Brannok
