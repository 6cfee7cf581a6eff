/*
 * Decides from the text alone whether an address is a web address, without resolving or fully
 * parsing it.
 */
#include "platform/net/WebUrl.h"

#include <algorithm>
#include <cctype>

namespace Net {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

bool WebUrl::IsHttp(std::string_view url) {
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "http://")) {
        rest = 7;
    } else if (StartsWithNoCase(url, "https://")) {
        rest = 8;
    } else {
        return false;
    }
    const bool hasHost = rest < url.size() && url[rest] != '/';
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
    return hasHost && clean;
}

} // namespace Net
