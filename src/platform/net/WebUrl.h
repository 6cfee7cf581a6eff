#pragma once

#include <string>
#include <string_view>

namespace Net {

// The check every outgoing request and opened link passes: only web addresses leave the game.
class WebUrl {
public:
    // True for an "http://" or "https://" address (scheme in any case) with a host part and no spaces
    // or control characters.
    static bool IsHttp(std::string_view url);
    // True for an "https://" address (scheme in any case).
    static bool IsHttps(std::string_view url);
    // The host of a web address in lower case, without port, user part or IPv6 brackets; empty when the
    // address is not a web address.
    static std::string Host(std::string_view url);
    // True when the address names this machine: "localhost", an IPv4 address in 127.0.0.0/8 or "[::1]".
    static bool IsLoopback(std::string_view url);
    // True when a secret may travel to the address: https, or plain http to this machine.
    static bool CarriesSecretsSafely(std::string_view url);
};

} // namespace Net
