#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Engine {

// A number turned into a 32-bit integer the way a counter should take it: truncated toward zero, held
// at the int range's ends instead of wrapping (a plain cast of an out-of-range float is undefined), and
// 0 for NaN.
inline std::int32_t SaturatingInt(double value) {
    constexpr double top = std::numeric_limits<std::int32_t>::max();
    constexpr double bottom = std::numeric_limits<std::int32_t>::min();
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= top) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= bottom) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

// a + b held at the int range's ends instead of wrapping.
inline std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    return SaturatingInt(static_cast<double>(a) + static_cast<double>(b));
}

// True when value is one of the two ends SaturatingInt holds out-of-range numbers at.
inline bool IsSaturated(std::int32_t value) {
    return value == std::numeric_limits<std::int32_t>::max() ||
           value == std::numeric_limits<std::int32_t>::min();
}

} // namespace Engine
