#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Brannok {

// Standard Base64 (RFC 4648 alphabet with '+' and '/', padded, no line breaks) of the save bytes.
class Base64 {
public:
    // The bytes as Base64 text.
    static std::string Encode(const std::vector<std::uint8_t>& bytes);
    // The bytes of Base64 text; throws std::invalid_argument on a character outside the alphabet, a
    // length that is not a multiple of 4 or misplaced padding.
    static std::vector<std::uint8_t> Decode(const std::string& text);
};

} // namespace Brannok
