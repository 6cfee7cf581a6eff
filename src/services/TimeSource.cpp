#include "services/TimeSource.h"

#include <charconv>

namespace Brannok {

namespace {

constexpr const char* TIME_PATH = "/api/ip";

std::string WithTimePath(const std::string& address) {
    const std::size_t scheme = address.find("://");
    const std::size_t path = address.find('/', scheme + 3);
    if (path == std::string::npos) {
        return address + TIME_PATH;
    }
    if (path == address.size() - 1) {
        return address.substr(0, path) + TIME_PATH;
    }
    return address;
}

} // namespace

std::optional<TimeSource> TimeSource::Parse(const std::string& text, std::string& error) {
    TimeSource source;
    if (text == "local") {
        return source;
    }
    if (text.starts_with("fixed:")) {
        const char* begin = text.data() + 6;
        const char* end = text.data() + text.size();
        const auto [ptr, code] = std::from_chars(begin, end, source.fixedTime);
        if (code != std::errc() || ptr != end || begin == end || source.fixedTime < 0) {
            error = "time source \"" + text + "\": expected fixed:UNIXTIME with a whole number of seconds";
            return std::nullopt;
        }
        source.kind = Kind::Fixed;
        return source;
    }
    if ((text.starts_with("http://") && text.size() > 7) ||
        (text.starts_with("https://") && text.size() > 8)) {
        source.kind = Kind::Url;
        source.url = WithTimePath(text);
        return source;
    }
    error = "time source \"" + text + "\": expected local, fixed:UNIXTIME or an http(s) address";
    return std::nullopt;
}

} // namespace Brannok
