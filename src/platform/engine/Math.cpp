/*
 * Converts colours between hex text, float channels and packed 32-bit values.
 */
#include "platform/engine/Math.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::uint32_t ToByte(float channel) {
    // Clamping first keeps an out-of-range channel from spilling into its neighbours when packed;
    // 0.5 gives 127.5, which rounds to 128.
    return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

} // namespace

bool Color::FromHex(const char* text, Color& out) {
    if (text == nullptr || text[0] != '#') {
        return false;
    }
    const std::size_t digits = std::strlen(text + 1);
    if (digits != 6 && digits != 8) {
        return false;
    }
    // Alpha stays 1 when only six digits are given. "#FF8000" yields 1, 128/255 (about 0.502), 0
    // and 1.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < digits / 2; ++i) {
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) {
            return false;
        }
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    // Written only after every digit has parsed, so a failure halfway leaves out untouched.
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::uint32_t Color::ToRgba8() const {
    return ToByte(r) << 24 | ToByte(g) << 16 | ToByte(b) << 8 | ToByte(a);
}

} // namespace Engine
