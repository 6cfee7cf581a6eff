#include "services/UnixTime.h"

#include <algorithm>
#include <charconv>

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
    if (code != std::errc() || ptr != end || text.empty()) {
        error = Expected("\"" + std::string(text) + "\"");
        return std::nullopt;
    }
    return InRange(time, std::string(text), error);
}

std::optional<std::int64_t> UnixTime::FromJson(const nlohmann::json& value, std::string& error) {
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

std::int32_t UnixTime::ToSaved(std::int64_t time) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(time, 0, MAX));
}

} // namespace Brannok
