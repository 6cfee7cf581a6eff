#include "core/RecordJsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Brannok {

namespace {

bool IsAscii(const std::string& text) {
    unsigned char bits = 0;
    for (const char c : text) {
        bits |= static_cast<unsigned char>(c);
    }
    return bits < 0x80u;
}

// The short escape of a character, or 0 when it has none.
char ShortEscape(char c) {
    switch (c) {
    case '\b':
        return 'b';
    case '\t':
        return 't';
    case '\n':
        return 'n';
    case '\f':
        return 'f';
    case '\r':
        return 'r';
    case '"':
        return '"';
    case '\\':
        return '\\';
    default:
        return 0;
    }
}

// Appends an ASCII string the way the tree's writer does: short escapes where JSON has them, other
// control characters as \u00xx in lower-case hex, everything else as it is.
void AppendAscii(std::string& out, const std::string& text) {
    constexpr char HEX[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20u) {
            out += c;
        } else if (const char escape = ShortEscape(c)) {
            out += '\\';
            out += escape;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            out += "\\u00";
            out += HEX[byte >> 4];
            out += HEX[byte & 0xFu];
        }
    }
    out += '"';
}

} // namespace

void RecordJsonWriter::Key(std::string_view key) {
    if (_text.back() != '{') {
        _text += ',';
    }
    _text += '"';
    _text += key;
    _text += "\":";
}

void RecordJsonWriter::Value(bool value) {
    _text += value ? "true" : "false";
}

void RecordJsonWriter::Value(std::int32_t value) {
    std::array<char, 16> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    _text.append(digits.data(), result.ptr);
}

void RecordJsonWriter::Value(float value) {
    // The tree holds a float as its double and writes it with this routine of the JSON library, so the
    // digits here are the tree's digits.
    std::array<char, 64> digits{};
    const double number = RecordJson::Finite(value);
    _text.append(digits.data(),
                 nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), number));
}

void RecordJsonWriter::Value(const std::string& text) {
    if (IsAscii(text)) {
        AppendAscii(_text, text);
    } else {
        // Rare (ids and values are ASCII): the library checks the UTF-8 and writes it as the tree does.
        _text += Json(text).dump();
    }
}

void RecordJsonWriter::Value(const Toolkit::SecureInt& value) {
    Value(value.ToJson<SecureWordsJson>());
}

void RecordJsonWriter::Value(const Toolkit::SecureFloat& value) {
    const float plain = value.Value();
    if (!std::isfinite(plain)) {
        Value(Toolkit::SecureFloat(RecordJson::Finite(plain)).ToJson<SecureWordsJson>());
        return;
    }
    Value(value.ToJson<SecureWordsJson>());
}

void RecordJsonWriter::Value(const SecureWordsJson& words) {
    _text += '{';
    for (std::size_t i = 0; i < words.size(); ++i) {
        const SecureWordsJson::Member& member = words.MemberAt(i);
        Key(member.name);
        Value(static_cast<std::int32_t>(member.value));
    }
    _text += '}';
}

} // namespace Brannok
