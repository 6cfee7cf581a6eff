#include "services/TimeSource.h"

#include "services/UnixTime.h"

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
        std::string why;
        const std::optional<std::int64_t> time = UnixTime::FromText(std::string_view(text).substr(6), why);
        if (!time) {
            error = "time source \"" + text + "\": " + why;
            return std::nullopt;
        }
        source.kind = Kind::Fixed;
        source.fixedTime = *time;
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

std::optional<TimeSource> TimeSource::Choose(const std::string& option, const std::string& configuredUrl,
                                             std::string& error) {
    const std::string text = !option.empty() ? option : !configuredUrl.empty() ? configuredUrl : "local";
    return Parse(text, error);
}

} // namespace Brannok
