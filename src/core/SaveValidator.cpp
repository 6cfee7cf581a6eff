/*
 * Finds the first number or list in a state that breaks the game's ranges and describes it in one
 * sentence. The state is turned into its plain JSON view, and Check walks that tree recursively,
 * looking up the bound of each number by its path. Because the walk follows the view, a number
 * without an entry in the table is still held to 0 or more. FindProblemOfReplacement adds two
 * presence checks before the same walk.
 */
#include "core/SaveValidator.h"

#include <array>
#include <limits>
#include <string>

namespace Brannok {

namespace {

// The range of the numbers at a path of the plain view; "*" stands for any list index.
struct Bound {
    const char* path;
    double min;
    double max;
};

// Also the mark by which Expected recognises a bound without an upper limit.
constexpr double NO_MAX = std::numeric_limits<double>::infinity();
constexpr double LEVEL = SaveValidator::MAX_LEVEL;

// Every number not listed here must be 0 or more.
constexpr std::array BOUNDS{
    Bound{"PlayerState.PlaytimeSeconds", 0, SaveValidator::MAX_PLAYTIME_SECONDS},
    Bound{"PlayerState.CaveLevel", 1, LEVEL},
    Bound{"PlayerState.StorageState.Level", 1, LEVEL},
    Bound{"PlayerState.PickaxeState.DamageLevel", 1, LEVEL},
    Bound{"PlayerState.PickaxeState.WealthLevel", 1, LEVEL},
    Bound{"PlayerState.PickaxeState.ExperienceLevel", 1, LEVEL},
    Bound{"PlayerState.PickaxeState.AutoClickLevel", 0, LEVEL},
    Bound{"PlayerState.PickaxeState.MaxDamageLevel", 0, LEVEL},
    Bound{"PlayerState.PickaxeState.MaxWealthLevel", 0, LEVEL},
    Bound{"PlayerState.PickaxeState.MaxExperienceLevel", 0, LEVEL},
    Bound{"PlayerState.PickaxeState.MaxAutoClickLevel", 0, LEVEL},
    Bound{"PlayerState.PickaxeState.Runes.*.Level", 0, LEVEL},
    Bound{"PlayerState.RebirthUpgradeStates.*.Level", 0, LEVEL},
    Bound{"PlayerState.CaveStates.*.Level", 1, LEVEL},
    Bound{"PlayerState.CaveStates.*.DifficultyMultiplier", 1, NO_MAX},
    Bound{"PlayerState.RecyclingState.RecycleType", 0, 1},
};

// The pattern must match an entry exactly. "PlayerState.CaveStates.*.Level" gives 1 to 10000,
// while "PlayerState.Money" has no entry and gets 0 or more.
Bound BoundOf(const std::string& pattern) {
    for (const Bound& bound : BOUNDS) {
        if (pattern == bound.path) {
            return bound;
        }
    }
    return {"", 0, NO_MAX};
}

// Bounds are whole numbers.
std::string Whole(double value) {
    // The cast prints 10000 rather than 10000.000000. Infinity must not get here, as converting it
    // to an integer is undefined; Expected handles NO_MAX first.
    return std::to_string(static_cast<long long>(value));
}

std::string Expected(const Bound& bound) {
    if (bound.max == NO_MAX) {
        return "expected " + Whole(bound.min) + " or more";
    }
    return "expected " + Whole(bound.min) + " to " + Whole(bound.max);
}

std::string Join(const std::string& path, const std::string& key) {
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
        // Tested before the loop, so the entries of an overlong list are not walked.
        if (value.size() > SaveValidator::MAX_LIST_ENTRIES) {
            return path + " has " + std::to_string(value.size()) + " entries, expected at most " +
                   std::to_string(SaveValidator::MAX_LIST_ENTRIES);
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            // The two paths part here: a level of 0 in cave entry 3 is looked up under "*" but
            // reported as "PlayerState.CaveStates.3.Level is 0, expected 1 to 10000".
            if (auto problem = Check(value[i], Join(path, std::to_string(i)), Join(pattern, "*"))) {
                return problem;
            }
        }
    } else if (value.is_number()) {
        const Bound bound = BoundOf(pattern);
        const double number = value.get<double>();
        // Negating the whole condition also refuses a value that is not a number, since each
        // comparison with it is false.
        if (!(number >= bound.min && number <= bound.max)) {
            return path + " is " + value.dump() + ", " + Expected(bound);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> SaveValidator::FindProblem(const GameState& state) {
    Json view = state.ToJson(JsonForm::Plain);
    // Left in the view, the level 0 would break the minimum of 1 for DamageLevel and refuse a
    // state the load can repair.
    if (!state.PlayerState.PickaxeState) {
        // The view writes a missing pickaxe as one of level 0; the load gives it a new game's instead.
        view["PlayerState"].erase("PickaxeState");
    }
    return Check(view, "", "");
}

std::optional<std::string> SaveValidator::FindProblemOfReplacement(const GameState& state) {
    const PlayerState& player = state.PlayerState;
    // Both checks are needed because FindProblem lets these cases pass: it skips strings, and it
    // drops a missing pickaxe from the view.
    if (player.CurrentCave.empty()) {
        return "PlayerState.CurrentCave is empty, expected the id of a cave";
    }
    if (!player.PickaxeState) {
        return "PlayerState.PickaxeState is missing";
    }
    return FindProblem(state);
}

} // namespace Brannok
