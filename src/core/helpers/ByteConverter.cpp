/*
 * Turns bytes into hexadecimal text, high half first: 175 splits into 10 and 15 and gives "AF".
 */
#include "core/helpers/ByteConverter.h"

namespace Brannok::Helpers {

std::string ByteConverter::ToString(const std::vector<std::uint8_t>& bytes) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 15];
    }
    return text;
}

} // namespace Brannok::Helpers
