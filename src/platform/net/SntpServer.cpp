/*
 * Turns the text of a time server setting into a host and a port, and back into text. Parsing
 * first splits the text by its brackets or its single colon, then checks the host, then the port,
 * so a text with both wrong is reported for its host. An empty port text means that no port was
 * given, and the default stays.
 */
#include "platform/net/SntpServer.h"

#include <charconv>

namespace Net {

namespace {

// The end pointer must be reached, so "123abc" is refused although from_chars reads 123 from it. A
// number too large for an int comes back as an error code.
bool ReadPort(std::string_view text, int& port) {
    const char* end = text.data() + text.size();
    const auto [ptr, code] = std::from_chars(text.data(), end, port);
    return code == std::errc() && ptr == end && !text.empty() && port >= 1 && port <= 65535;
}

bool IsHostText(const std::string& host) {
    if (host.empty()) {
        return false;
    }
    for (const char c : host) {
        // The cast keeps bytes above 0x7f, as in UTF-8 names, from counting as negative and so as
        // control characters.
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f || c == '/' || c == '[' || c == ']') {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<SntpServer> SntpServer::Parse(const std::string& text, std::string& error) {
    SntpServer server;
    std::string portText;
    if (text.starts_with("[")) {
        const std::size_t close = text.find(']');
        if (close == std::string::npos) {
            error = "NTP server \"" + text + "\": expected ] after the IPv6 address";
            return std::nullopt;
        }
        server.host = text.substr(1, close - 1);
        const std::string rest = text.substr(close + 1);
        if (!rest.empty() && !rest.starts_with(":")) {
            error = "NTP server \"" + text + "\": expected :PORT after the bracketed address";
            return std::nullopt;
        }
        portText = rest.empty() ? "" : rest.substr(1);
        if (!rest.empty() && portText.empty()) {
            // A colon with nothing after it must fail, but an empty port text would pass as the
            // default port. The dash is no number, so ReadPort refuses it.
            portText = "-";
        }
    } else if (const std::size_t colon = text.find(':');
               colon != std::string::npos && text.find(':', colon + 1) == std::string::npos) {
        server.host = text.substr(0, colon);
        portText = text.substr(colon + 1);
        if (portText.empty()) {
            portText = "-";
        }
    } else {
        server.host = text; // a name, an IPv4 address or a bare IPv6 address
    }
    if (!IsHostText(server.host)) {
        error = "NTP server \"" + text + "\": expected a host name or address";
        return std::nullopt;
    }
    if (!portText.empty() && !ReadPort(portText, server.port)) {
        error = "NTP server \"" + text + "\": expected a port from 1 to 65535 after the colon";
        return std::nullopt;
    }
    return server;
}

std::string SntpServer::ToText() const {
    const bool v6 = host.find(':') != std::string::npos;
    if (port == DEFAULT_PORT) {
        return host;
    }
    // Without brackets "::1" with port 5123 would become "::1:5123", which Parse takes whole as an
    // address.
    return (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

} // namespace Net
