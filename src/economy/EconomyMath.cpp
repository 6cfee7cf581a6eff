/*
 * Does integer sums in double, which holds the sum of two ints exactly, and clamps the result
 * instead of letting it wrap.
 */
#include "economy/EconomyMath.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "content/DesignerDecimal.h"

namespace Brannok {

double EconomyMath::Decimal(float value) {
    return DesignerDecimal(value);
}

int EconomyMath::ToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    // Values outside the int range must leave before the cast below, which is undefined for them.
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

// With current 2147483000 and amount 1000 the held sum is 2147483647, so 647 is returned.
int EconomyMath::Fit(int current, int amount) {
    return static_cast<int>(static_cast<std::int64_t>(Add(current, amount)) - current);
}

} // namespace Brannok
