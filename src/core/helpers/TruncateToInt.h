#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Brannok::Helpers {

// A number truncated toward zero into 32 bits, saturating at the int range (NaN gives 0), so a
// runaway formula pays the most there is instead of wrapping to a negative amount.
inline std::int32_t TruncateToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(std::fmin(std::fmax(value, lowest), highest)));
}

// The sum of two counters, saturating at the int range.
inline std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    return TruncateToInt(static_cast<double>(a) + static_cast<double>(b));
}

} // namespace Brannok::Helpers
