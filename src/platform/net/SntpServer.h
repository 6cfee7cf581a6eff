#pragma once

#include <optional>
#include <string>

namespace Net {

// One NTP server as a setting names it: "host", "host:port", or "[v6-address]:port" (a bare IPv6 address
// is taken whole, with the standard port).
struct SntpServer {
    // The port NTP servers answer on.
    static constexpr int DEFAULT_PORT = 123;

    // The host name or address, without brackets.
    std::string host;
    // The UDP port.
    int port = DEFAULT_PORT;

    // Reads the text; nothing, with a sentence in `error` saying what was expected, for an empty host, a
    // host with spaces or control characters, or a port that is not a whole number from 1 to 65535.
    static std::optional<SntpServer> Parse(const std::string& text, std::string& error);
    // The server as people write it ("pool.ntp.org", "127.0.0.1:5123", "[::1]:5123").
    std::string ToText() const;
};

} // namespace Net
