#include "core/helpers/Timestamp.h"

#include <cstdlib>

namespace Brannok::Helpers {

namespace {

// A number with at least two digits, a minus sign before them when negative.
std::string TwoDigits(int value) {
    std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    if (digits.size() < 2) {
        digits.insert(digits.begin(), '0');
    }
    return value < 0 ? "-" + digits : digits;
}

} // namespace

std::string Timestamp::ToHoursTimer(int seconds) {
    return TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds % 3600 / 60) + ":" + TwoDigits(seconds % 60);
}

} // namespace Brannok::Helpers
