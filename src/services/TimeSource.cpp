/*
 * Turns the text that names a clock source into a TimeSource record, and a record back into words
 * for the log. Choose settles which setting counts and passes its text to Parse, which tells the
 * forms apart by their prefix and leaves the checks of times to UnixTime and of hosts to
 * Net::SntpServer. A failure is an empty optional with a sentence in the caller's error string,
 * which stays untouched on success.
 */
#include "services/TimeSource.h"

#include <charconv>
#include <cmath>

#include "services/UnixTime.h"

namespace Brannok {

namespace {

constexpr const char* TIME_PATH = "/api/ip";

// Searching from three characters past the scheme's colon skips its own slashes, so the slash
// found starts the path. A bare host and a host with only a closing slash both get TIME_PATH; a
// longer path is kept. The address must contain "://", which Parse has checked.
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

// from_chars also reads "inf" and "nan", hence the finite check; comparing ptr with end refuses
// trailing text such as "5s".
bool ReadAnswerAt(std::string_view text, double& seconds) {
    const char* end = text.data() + text.size();
    const auto [ptr, code] = std::from_chars(text.data(), end, seconds);
    return code == std::errc() && ptr == end && !text.empty() && std::isfinite(seconds) && seconds >= 0;
}

} // namespace

std::optional<TimeSource> TimeSource::Parse(const std::string& text, std::string& error) {
    TimeSource source;
    if (text == "local") {
        return source;
    }
    if (text.starts_with("fixed:")) {
        const std::string_view value = std::string_view(text).substr(6);
        const std::size_t at = value.find('@');
        std::string why;
        // Without an @ the position is npos, so substr takes the whole value and answerAt keeps
        // its 0.
        const std::optional<std::int64_t> time = UnixTime::FromText(value.substr(0, at), why);
        if (!time) {
            error = "time source \"" + text + "\": " + why;
            return std::nullopt;
        }
        source.kind = Kind::Fixed;
        source.fixedTime = *time;
        if (at != std::string_view::npos && !ReadAnswerAt(value.substr(at + 1), source.answerAt)) {
            error = "time source \"" + text + "\": expected a number of seconds of 0 or more after @";
            return std::nullopt;
        }
        return source;
    }
    if (text.starts_with("ntp:")) {
        std::string why;
        const auto server = Net::SntpServer::Parse(text.substr(4), why);
        if (!server) {
            error = "time source \"" + text + "\": " + why;
            return std::nullopt;
        }
        source.kind = Kind::Ntp;
        source.servers = {*server};
        return source;
    }
    // The length checks refuse a scheme with nothing after it.
    if ((text.starts_with("http://") && text.size() > 7) ||
        (text.starts_with("https://") && text.size() > 8)) {
        source.kind = Kind::Url;
        source.url = WithTimePath(text);
        return source;
    }
    error =
        "time source \"" + text + "\": expected local, fixed:UNIXTIME, ntp:HOST[:PORT] or an http(s) address";
    return std::nullopt;
}

std::optional<TimeSource> TimeSource::Choose(const std::string& option, const std::string& configuredUrl,
                                             const std::vector<Net::SntpServer>& ntpServers,
                                             std::string& error) {
    if (!option.empty()) {
        return Parse(option, error);
    }
    if (!configuredUrl.empty()) {
        std::optional<TimeSource> source = Parse(configuredUrl, error);
        // Parse also accepts "local", "fixed:" and "ntp:" texts, so this check keeps the
        // configuration from choosing those.
        if (source && source->kind != Kind::Url) {
            error = "timeServiceUrl \"" + configuredUrl + "\": expected an http(s) address";
            return std::nullopt;
        }
        return source;
    }
    TimeSource source;
    source.kind = Kind::Ntp;
    source.servers = ntpServers;
    return source;
}

std::string TimeSource::Describe() const {
    switch (kind) {
    case Kind::Local:
        return "the local clock";
    case Kind::Fixed:
        return "the fixed time " + std::to_string(fixedTime);
    case Kind::Url:
        return "the time service " + url;
    case Kind::Ntp:
        break;
    }
    std::string names;
    for (const Net::SntpServer& server : servers) {
        names += (names.empty() ? "" : ", ") + server.ToText();
    }
    return "NTP " + std::string(servers.size() == 1 ? "server " : "servers ") + names;
}

} // namespace Brannok
