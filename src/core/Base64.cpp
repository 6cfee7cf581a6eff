#include "core/Base64.h"

#include <array>
#include <cstring>
#include <stdexcept>

namespace Brannok {

namespace {

constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Built at compile time. Characters outside the alphabet, '=' included, map to -1, so the sign
// alone tells valid from invalid.
constexpr std::array<int, 256> MakeReverse() {
    std::array<int, 256> table{};
    for (int& entry : table) {
        entry = -1;
    }
    for (int i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(ALPHABET[i])] = i;
    }
    return table;
}

constexpr std::array<int, 256> REVERSE = MakeReverse();

// A character's sextet already shifted to its place in a group's 24 bits (shift 18, 12, 6 or 0), or a bit
// above them for a character outside the alphabet: a group is four look-ups ORed and one test.
constexpr std::uint32_t INVALID = 1u << 31;
constexpr std::array<std::uint32_t, 256> MakeShifted(int shift) {
    std::array<std::uint32_t, 256> table{};
    for (std::size_t c = 0; c < table.size(); ++c) {
        table[c] = REVERSE[c] < 0 ? INVALID : static_cast<std::uint32_t>(REVERSE[c]) << shift;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> FIRST = MakeShifted(18);
constexpr std::array<std::uint32_t, 256> SECOND = MakeShifted(12);
constexpr std::array<std::uint32_t, 256> THIRD = MakeShifted(6);
constexpr std::array<std::uint32_t, 256> FOURTH = MakeShifted(0);

// The two characters of every 12 bits, so a group of three bytes is two look-ups.
constexpr std::array<std::array<char, 2>, 4096> MakePairs() {
    std::array<std::array<char, 2>, 4096> pairs{};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        pairs[i] = {ALPHABET[i >> 6], ALPHABET[i & 63]};
    }
    return pairs;
}
constexpr std::array<std::array<char, 2>, 4096> PAIRS = MakePairs();

int Sextet(char c, std::size_t position) {
    // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
    const int value = REVERSE[static_cast<unsigned char>(c)];
    if (value < 0) {
        throw std::invalid_argument("Base64: invalid character at position " + std::to_string(position));
    }
    return value;
}

// Decodes the last group of four characters at `i`, which may end in padding, into `out`; returns the end
// of what it wrote.
std::uint8_t* DecodeLastGroup(const std::string& text, std::size_t i, std::uint8_t* out) {
    const int padding = (text[i + 3] == '=') + (text[i + 2] == '=');
    // A single '=' in the third place means a character follows the padding, as in "TQ=A". With
    // "====" the count is 2 and Sextet rejects the first character instead.
    if (padding == 1 && text[i + 2] == '=') {
        throw std::invalid_argument("Base64: misplaced padding at position " + std::to_string(i + 2));
    }
    std::uint32_t word = 0;
    for (int k = 0; k < 4 - padding; ++k) {
        // The shifts are 18, 12, 6 and 0; padded places stay zero bits.
        word |= static_cast<std::uint32_t>(Sextet(text[i + k], i + k)) << (18 - 6 * k);
    }
    *out++ = static_cast<std::uint8_t>(word >> 16);
    // Two padding characters leave one byte, one leaves two, none leaves three.
    if (padding < 2) {
        *out++ = static_cast<std::uint8_t>(word >> 8);
    }
    if (padding < 1) {
        *out++ = static_cast<std::uint8_t>(word);
    }
    return out;
}

} // namespace

std::string Base64::Encode(const std::vector<std::uint8_t>& bytes) {
    // Written through a pointer into the sized text: appending character by character checks the capacity
    // every time, which costs more than the encoding.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    char* out = text.data();
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3, out += 4) {
        const std::uint32_t word = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        std::memcpy(out, PAIRS[word >> 12].data(), 2);
        std::memcpy(out + 2, PAIRS[word & 0xFFFu].data(), 2);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        const std::uint32_t word = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        out[0] = ALPHABET[(word >> 18) & 63];
        out[1] = ALPHABET[(word >> 12) & 63];
        out[2] = rest == 2 ? ALPHABET[(word >> 6) & 63] : '=';
        out[3] = '=';
    }
    return text;
}

std::vector<std::uint8_t> Base64::Decode(const std::string& text) {
    if (text.size() % 4 != 0) {
        throw std::invalid_argument("Base64: length " + std::to_string(text.size()) +
                                    " is not a multiple of 4");
    }
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    std::uint8_t* out = bytes.data();
    // Every group before the last is four characters of the alphabet: looked up together, checked once.
    const std::size_t last = text.empty() ? 0 : text.size() - 4;
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i < last; i += 4, out += 3) {
        const std::uint32_t word = FIRST[in[i]] | SECOND[in[i + 1]] | THIRD[in[i + 2]] | FOURTH[in[i + 3]];
        if ((word & INVALID) != 0) {
            for (std::size_t k = i; k < i + 4; ++k) {
                Sextet(text[k], k);
            }
        }
        out[0] = static_cast<std::uint8_t>(word >> 16);
        out[1] = static_cast<std::uint8_t>(word >> 8);
        out[2] = static_cast<std::uint8_t>(word);
    }
    if (!text.empty()) {
        out = DecodeLastGroup(text, last, out);
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    return bytes;
}

} // namespace Brannok
