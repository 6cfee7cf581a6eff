/*
 * Turns a stack's percentage text into a number from 0 to 100 and back, and tests that number
 * against one random draw; it keeps no state.
 */
#include "economy/RuneChance.h"

#include <algorithm>
#include <charconv>

#include "platform/engine/Random.h"

namespace Brannok {

int RuneChance::Percentage(std::string_view customValue) {
    while (!customValue.empty() && customValue.back() == '%') {
        customValue.remove_suffix(1);
    }
    long long value = 0;
    const auto [end, error] =
        std::from_chars(customValue.data(), customValue.data() + customValue.size(), value);
    // The whole text must be digits with at most a leading minus: "45%%" still gives 45, but
    // "+45%", " 45%" and "45.5%" give 0.
    if (customValue.empty() || error == std::errc::invalid_argument ||
        end != customValue.data() + customValue.size()) {
        return 0;
    }
    // An overflow leaves value at 0, so the sign picks which end of the range is meant.
    if (error == std::errc::result_out_of_range) {
        return customValue.front() == '-' ? 0 : MAX_PERCENTAGE;
    }
    return static_cast<int>(std::clamp<long long>(value, 0, MAX_PERCENTAGE));
}

std::string RuneChance::Text(int percentage) {
    return std::to_string(percentage) + "%";
}

bool RuneChance::Roll(Engine::Random& random, int percentage) {
    return Succeeds(random.Range(0, 100), percentage);
}

} // namespace Brannok
