#include "platform/secure/SecureString.h"

#include <algorithm>
#include <cstdint>

namespace Toolkit {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}

// Decodes one well-formed sequence at `i`, returning its length, or 0 when the bytes there are not
// well-formed UTF-8 (overlong forms, surrogates and values past U+10FFFF included).
std::size_t DecodeOne(const std::string& s, std::size_t i, char32_t& out) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t length = 0;
    char32_t min = 0;
    if (lead < 0x80u) {
        out = lead;
        return 1;
    } else if ((lead & 0xE0u) == 0xC0u) {
        length = 2, min = 0x80, out = lead & 0x1Fu;
    } else if ((lead & 0xF0u) == 0xE0u) {
        length = 3, min = 0x800, out = lead & 0x0Fu;
    } else if ((lead & 0xF8u) == 0xF0u) {
        length = 4, min = 0x10000, out = lead & 0x07u;
    } else {
        return 0;
    }
    if (i + length > s.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(s[i + k]);
        if (!IsContinuation(byte)) {
            return 0;
        }
        out = (out << 6) | (byte & 0x3Fu);
    }
    const bool surrogate = out >= 0xD800 && out <= 0xDFFF;
    return (out < min || out > 0x10FFFF || surrogate) ? 0 : length;
}

// XORs every character with the key's bytes in turn; its own inverse.
std::u32string Mask(std::u32string chars, const std::string& key) {
    if (key.empty()) {
        return chars;
    }
    std::size_t k = 0;
    for (char32_t& c : chars) {
        c ^= static_cast<unsigned char>(key[k]);
        k = k + 1 == key.size() ? 0 : k + 1;
    }
    return chars;
}

bool IsAscii(const std::string& text) {
    unsigned char bits = 0;
    for (const char c : text) {
        bits |= static_cast<unsigned char>(c);
    }
    return bits < 0x80u;
}

// The masking of ASCII text with an ASCII key, done on the bytes in place: every code point is one byte
// and stays below 0x80 after the XOR, so this gives exactly the bytes of the general path. The text is
// walked one key length at a time so the inner loop needs no wrap-around test. The key's bytes are read
// through a local pointer: through the string, every store into the text would make the compiler fetch the
// key's address again and keep the loop byte by byte.
std::string MaskAscii(std::string text, const std::string& key) {
    const char* keyBytes = key.data();
    for (std::size_t start = 0; !key.empty() && start < text.size(); start += key.size()) {
        const std::size_t length = std::min(key.size(), text.size() - start);
        char* chunk = text.data() + start;
        for (std::size_t k = 0; k < length; ++k) {
            chunk[k] = static_cast<char>(chunk[k] ^ keyBytes[k]);
        }
    }
    return text;
}

// Masks (or unmasks: the XOR is its own inverse) UTF-8 text into UTF-8 text.
std::string MaskUtf8(const std::string& utf8Text, const std::string& key) {
    if (IsAscii(utf8Text) && IsAscii(key)) {
        return MaskAscii(utf8Text, key);
    }
    return SecureString::EncodeUtf8(Mask(SecureString::DecodeUtf8(utf8Text), key));
}

} // namespace

std::u32string SecureString::DecodeUtf8(const std::string& utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = DecodeOne(utf8, i, c);
        out.push_back(length == 0 ? REPLACEMENT : c);
        i += length == 0 ? 1 : length;
    }
    return out;
}

std::string SecureString::EncodeUtf8(const std::u32string& chars) {
    std::string out;
    out.reserve(chars.size());
    for (char32_t c : chars) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            c = REPLACEMENT;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::u32string SecureString::Encrypt(const std::string& utf8Text, const std::string& key) {
    return Mask(DecodeUtf8(utf8Text), key);
}

std::string SecureString::Decrypt(const std::u32string& chars, const std::string& key) {
    return EncodeUtf8(Mask(chars, key));
}

std::string SecureString::EncryptToString(const std::string& utf8Text, const std::string& key) {
    return MaskUtf8(utf8Text, key);
}

std::string SecureString::DecryptFromString(const std::string& maskedUtf8, const std::string& key) {
    return MaskUtf8(maskedUtf8, key);
}

std::string SecureString::DecryptFromString(std::string&& maskedUtf8, const std::string& key) {
    if (IsAscii(maskedUtf8) && IsAscii(key)) {
        return MaskAscii(std::move(maskedUtf8), key);
    }
    return MaskUtf8(maskedUtf8, key);
}

} // namespace Toolkit
