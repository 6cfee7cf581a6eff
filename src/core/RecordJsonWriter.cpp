#include "core/RecordJsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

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

// Writes an ASCII string the way the tree's writer does, into room for six bytes a character and its
// quotes: short escapes where JSON has them, other control characters as \u00xx in lower-case hex,
// everything else as it is. Returns the end of what it wrote.
char* WriteAscii(char* out, const std::string& text) {
    constexpr char HEX[] = "0123456789abcdef";
    *out++ = '"';
    for (const char c : text) {
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20u) {
            *out++ = c;
        } else if (const char escape = ShortEscape(c)) {
            *out++ = '\\';
            *out++ = escape;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            std::memcpy(out, "\\u00", 4);
            out[4] = HEX[byte >> 4];
            out[5] = HEX[byte & 0xFu];
            out += 6;
        }
    }
    *out++ = '"';
    return out;
}

} // namespace

void RecordJsonWriter::Key(std::string_view key) {
    char* out = Room(key.size() + 4);
    char* const start = out;
    if (_size == 0 || out[-1] != '{') {
        *out++ = ',';
    }
    *out++ = '"';
    std::memcpy(out, key.data(), key.size());
    out += key.size();
    *out++ = '"';
    *out++ = ':';
    _size += static_cast<std::size_t>(out - start);
}

void RecordJsonWriter::Value(bool value) {
    Put(value ? std::string_view("true") : std::string_view("false"));
}

void RecordJsonWriter::Value(std::int32_t value) {
    constexpr std::size_t MOST_DIGITS = 11; // a sign and ten digits
    char* out = Room(MOST_DIGITS);
    _size += static_cast<std::size_t>(std::to_chars(out, out + MOST_DIGITS, value).ptr - out);
}

void RecordJsonWriter::Value(float value) {
    // The tree holds a float as its double and writes it with this routine of the JSON library, so the
    // digits here are the tree's digits.
    constexpr std::size_t ROOM = 64;
    const double number = RecordJson::Finite(value);
    char* out = Room(ROOM);
    _size += static_cast<std::size_t>(nlohmann::detail::to_chars(out, out + ROOM, number) - out);
}

void RecordJsonWriter::Value(const std::string& text) {
    if (IsAscii(text)) {
        char* out = Room(text.size() * 6 + 2);
        _size += static_cast<std::size_t>(WriteAscii(out, text) - out);
    } else {
        // Rare (ids and values are ASCII): the library checks the UTF-8 and writes it as the tree does.
        Put(Json(text).dump());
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
    Put('{');
    for (std::size_t i = 0; i < words.size(); ++i) {
        const SecureWordsJson::Member& member = words.MemberAt(i);
        Key(member.name);
        Value(static_cast<std::int32_t>(member.value));
    }
    Put('}');
}

} // namespace Brannok
