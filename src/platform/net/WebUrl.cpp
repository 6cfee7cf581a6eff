/*
 * Decides whether an address is a web address, which host it names and whether that host is this
 * machine. The host is taken only from addresses that pass the web check, and anything else gives
 * an empty host, which then matches no loopback form. The secrets check builds on both answers.
 * Nothing is resolved through DNS; the decisions rest on the text alone.
 */
#include "platform/net/WebUrl.h"

#include <algorithm>
#include <cctype>

#include <arpa/inet.h>
#include <netinet/in.h>

namespace Net {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// Where the part after the scheme starts; 0 when the address is not http(s).
std::size_t AfterScheme(std::string_view url) {
    if (StartsWithNoCase(url, "http://")) {
        return 7;
    }
    return StartsWithNoCase(url, "https://") ? 8 : 0;
}

} // namespace

bool WebUrl::IsHttp(std::string_view url) {
    const std::size_t rest = AfterScheme(url);
    if (rest == 0) {
        return false;
    }
    const bool hasHost = rest < url.size() && url[rest] != '/';
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
    return hasHost && clean;
}

bool WebUrl::IsHttps(std::string_view url) {
    return IsHttp(url) && StartsWithNoCase(url, "https://");
}

std::string WebUrl::Host(std::string_view url) {
    if (!IsHttp(url)) {
        return {};
    }
    std::string_view authority = url.substr(AfterScheme(url));
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority;
    // An IPv6 address holds colons itself, so it is cut at its closing bracket and not at the
    // first colon. Without that bracket the host is empty.
    if (!host.empty() && host.front() == '[') {
        const std::size_t close = host.find(']');
        host = close == std::string_view::npos ? std::string_view{} : host.substr(1, close - 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    std::string lower(host);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool WebUrl::IsLoopback(std::string_view url) {
    const std::string host = Host(url);
    if (host == "localhost") {
        return true;
    }
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

bool WebUrl::CarriesSecretsSafely(std::string_view url) {
    return IsHttps(url) || IsLoopback(url);
}

} // namespace Net
