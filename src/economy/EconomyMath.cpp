#include "economy/EconomyMath.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Brannok {

double EconomyMath::Decimal(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double decimal = value;
    std::from_chars(text, written.ptr, decimal);
    return decimal;
}

int EconomyMath::ToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    if (value <= low) {
        return std::numeric_limits<int>::min();
    }
    if (value >= high) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
}

int EconomyMath::Add(int a, int b) {
    return ToInt(static_cast<double>(a) + static_cast<double>(b));
}

int EconomyMath::Fit(int current, int amount) {
    return static_cast<int>(static_cast<std::int64_t>(Add(current, amount)) - current);
}

} // namespace Brannok
