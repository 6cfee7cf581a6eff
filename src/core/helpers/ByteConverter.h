#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Brannok::Helpers {

// Bytes as text for logs and diagnostics.
class ByteConverter {
public:
    // Two upper-case hexadecimal digits per byte, no separator.
    static std::string ToString(const std::vector<std::uint8_t>& bytes);
};

} // namespace Brannok::Helpers
