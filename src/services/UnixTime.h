#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Brannok {

// What the trusted clock accepts as a Unix time, from the command line and from the time service
// alike: a whole number of seconds from 0 to 2^31 - 1, the last second the saved 32-bit timestamps
// hold (January 2038). Times are computed in 64 bits; only a saved field narrows them.
class UnixTime {
public:
    // The latest accepted time.
    static constexpr std::int64_t MAX = std::numeric_limits<std::int32_t>::max();
    // 2020-01-01 00:00:00 UTC, before this game existed: a time server answering earlier is broken, and a
    // save whose last time is earlier never saw a trusted time (it was only ever played offline).
    static constexpr std::int64_t EARLIEST_TRUSTED = 1'577'836'800;

    // Reads decimal digits ("fixed:UNIXTIME"); nothing, with a sentence in `error`, for anything else.
    static std::optional<std::int64_t> FromText(std::string_view text, std::string& error);
    // Reads a JSON integer (the service's `unixtime`); nothing, with a sentence in `error`, for a
    // fraction, a string, null or a number out of range.
    static std::optional<std::int64_t> FromJson(const nlohmann::json& value, std::string& error);
    // Reads seconds with a fraction (an NTP answer), rounded to the nearest second; nothing, with a
    // sentence in `error`, for a value that is not finite or out of range.
    static std::optional<std::int64_t> FromSeconds(double seconds, std::string& error);
    // The value a saved 32-bit timestamp keeps of a time: saturated to 0 .. MAX, never wrapped.
    static std::int32_t ToSaved(std::int64_t time);
    // The time as people read it, in UTC: "2023-11-14 22:13:20 UTC".
    static std::string ToUtcText(std::int64_t time);

private:
    static std::optional<std::int64_t> InRange(std::int64_t time, const std::string& shown,
                                               std::string& error);
};

} // namespace Brannok
