#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/SntpServer.h"

namespace Brannok {

// Where the trusted clock comes from: NTP servers (the default), a time service answering "/api/ip" with
// `unixtime`, a fixed Unix time that then advances with the runtime's real-time clock, or, for developers
// only, the local device clock (untrusted).
struct TimeSource {
    // The kind of source.
    enum class Kind { Local, Fixed, Url, Ntp };

    // Which source.
    Kind kind = Kind::Local;
    // Fixed: the Unix time at the moment of the answer.
    std::int64_t fixedTime = 0;
    // Url: the time service's endpoint.
    std::string url;
    // Fixed: the real-time reading (seconds since start) before which the answer is held back, so a
    // replayed session gets its time in the frame the recorded one did.
    double answerAt = 0;
    // Ntp: the servers, asked in turn.
    std::vector<Net::SntpServer> servers{};

    // Reads "local", "fixed:UNIXTIME" (a Unix time as UnixTime accepts it), "fixed:UNIXTIME@SECONDS"
    // (answered once SECONDS of real time have passed since start), "ntp:HOST[:PORT]" or an http(s)
    // address; an address without a path gets "/api/ip". On bad text returns nothing and sets error to a
    // sentence saying what was expected.
    static std::optional<TimeSource> Parse(const std::string& text, std::string& error);
    // The source in use: the command line's choice, else the configured time service, else the configured
    // NTP servers; nothing, with the reason in `error`, when the chosen text does not parse. The local
    // clock is only ever the command line's choice.
    static std::optional<TimeSource> Choose(const std::string& option, const std::string& configuredUrl,
                                            const std::vector<Net::SntpServer>& ntpServers,
                                            std::string& error);
    // The source as the log names it ("NTP servers 0.pool.ntp.org, 1.pool.ntp.org", "the time service
    // http://...", ...).
    std::string Describe() const;
};

} // namespace Brannok
