#pragma once

#include <string>

namespace Brannok::Helpers {

// Countdown texts.
class Timestamp {
public:
    // "hh:mm:ss" with hours not wrapped at 24 (3725 -> "01:02:05", 90000 -> "25:00:00").
    static std::string ToHoursTimer(int seconds);
};

} // namespace Brannok::Helpers
