#pragma once

#include <string_view>

namespace Net {

// The check every outgoing request and opened link passes: only web addresses leave the game.
class WebUrl {
public:
    // True for an "http://" or "https://" address (scheme in any case) with a host part and no spaces
    // or control characters.
    static bool IsHttp(std::string_view url);
};

} // namespace Net
