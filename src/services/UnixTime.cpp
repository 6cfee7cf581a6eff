/*
 * Brings times from text, JSON and fractional seconds to one 64-bit form and one accepted range.
 * The three readers all end in InRange, so the bounds and the wording of the error agree between
 * them. ToSaved clamps where the readers refuse, and ToUtcText only formats.
 */
#include "services/UnixTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace Brannok {

namespace {

std::string Expected(const std::string& shown) {
    return "expected a Unix time, a whole number of seconds from 0 to " + std::to_string(UnixTime::MAX) +
           ", got " + shown;
}

} // namespace

std::optional<std::int64_t> UnixTime::InRange(std::int64_t time, const std::string& shown,
                                              std::string& error) {
    if (time < 0 || time > MAX) {
        error = Expected(shown);
        return std::nullopt;
    }
    return time;
}

std::optional<std::int64_t> UnixTime::FromText(std::string_view text, std::string& error) {
    std::int64_t time = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, code] = std::from_chars(text.data(), end, time);
    // A minus sign is read here and refused by InRange; a plus sign, a space, trailing text or a
    // 64-bit overflow fails at once.
    if (code != std::errc() || ptr != end || text.empty()) {
        error = Expected("\"" + std::string(text) + "\"");
        return std::nullopt;
    }
    return InRange(time, std::string(text), error);
}

std::optional<std::int64_t> UnixTime::FromJson(const nlohmann::json& value, std::string& error) {
    // Unsigned values also count as integers in this library, so they are tested first. One above
    // MAX becomes MAX + 1 before the cast, which could otherwise turn it negative.
    if (value.is_number_unsigned()) {
        const auto time = value.get<std::uint64_t>();
        return InRange(time > static_cast<std::uint64_t>(MAX) ? MAX + 1 : static_cast<std::int64_t>(time),
                       value.dump(), error);
    }
    if (value.is_number_integer()) {
        return InRange(value.get<std::int64_t>(), value.dump(), error);
    }
    error = Expected(value.dump());
    return std::nullopt;
}

std::optional<std::int64_t> UnixTime::FromSeconds(double seconds, std::string& error) {
    // Bounds the value before llround, whose result is unspecified beyond 64 bits. The second of
    // slack leaves the edges to InRange: -0.4 rounds to 0 and passes, -0.6 to -1 and fails.
    if (!std::isfinite(seconds) || seconds < -1.0 || seconds > static_cast<double>(MAX) + 1.0) {
        char shown[64];
        std::snprintf(shown, sizeof shown, "%.3f", seconds);
        error = Expected(shown);
        return std::nullopt;
    }
    const auto rounded = static_cast<std::int64_t>(std::llround(seconds));
    return InRange(rounded, std::to_string(rounded), error);
}

std::int32_t UnixTime::ToSaved(std::int64_t time) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(time, 0, MAX));
}

std::string UnixTime::ToUtcText(std::int64_t time) {
    const std::chrono::sys_seconds moment{std::chrono::seconds(time)};
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{moment - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld UTC", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long long>(clock.hours().count()),
                  static_cast<long long>(clock.minutes().count()),
                  static_cast<long long>(clock.seconds().count()));
    return text;
}

} // namespace Brannok
