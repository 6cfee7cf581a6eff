/*
 * Pulls values out of JSON text with one cursor, _p, that moves from the start of the text towards
 * _end. The reading methods consume what they recognise and leave _p on the next unread character,
 * so a caller goes on where the callee stopped. Text outside the accepted form ends in Leave,
 * whose exception unwinds to Read and discards the half-filled record. Numbers and strings each
 * have a quick path for plain input and a general path that takes over for the rest. Secure values
 * work likewise: the known layout is tried first, then members in any order.
 */
#include "core/RecordJsonReader.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace Brannok {

namespace {

// Integers of at most this many digits cannot overflow 64 bits.
constexpr std::ptrdiff_t MAX_INTEGER_DIGITS = 18;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of eight decimal digits at p, all eight read at once; false when any of them is no digit.
bool EightDigits(const char* p, std::uint64_t& value) {
    // memcpy reads the eight characters without an alignment requirement. The arithmetic below
    // relies on little-endian order, where the first character lands in the lowest byte. The
    // caller must have checked that eight bytes remain.
    std::uint64_t chunk = 0;
    std::memcpy(&chunk, p, sizeof chunk);
    // Every byte 0x30..0x39: the high nibble is 3, and adding 6 keeps it 3.
    if ((chunk & 0xF0F0F0F0F0F0F0F0u) != 0x3030303030303030u ||
        ((chunk + 0x0606060606060606u) & 0xF0F0F0F0F0F0F0F0u) != 0x3030303030303030u) {
        return false;
    }
    chunk -= 0x3030303030303030u;      // the digits, first digit in the lowest byte
    // For "12345678" the even bytes now hold 12, 34, 56 and 78, counted from the lowest; the odd
    // bytes hold leftovers that the masks below drop.
    chunk = chunk * 10 + (chunk >> 8); // pairs of digits in every other byte
    // The first mask picks 12 and 56, the second 34 and 78. The upper 32 bits then sum 12 *
    // 1000000 + 56 * 100 + 34 * 10000 + 78 = 12345678, and the shift brings them down.
    chunk = (((chunk & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) +
             (((chunk >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >>
            32; // the pairs put together
    value = chunk;
    return true;
}

// Printable ASCII other than the quote and the backslash: what a plain key is made of.
bool IsKeyCharacter(char c) {
    // Bytes from 0x80 up fail whether char is signed (negative, below 0x20) or unsigned (above
    // 0x7E).
    return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
}

// Appends one code point in one to four bytes; U+20AC, for instance, becomes E2 82 AC. Surrogates
// are not checked here, so Escape has to refuse or combine them first.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

void RecordJsonReader::Leave() {
    throw OutsideForm{};
}

// Without this check, text such as a complete record followed by a second one would be accepted.
void RecordJsonReader::End() {
    SkipSpace();
    if (_p != _end) {
        Leave();
    }
}

std::string_view RecordJsonReader::Key() {
    Open('"');
    const char* start = _p;
    while (_p != _end && IsKeyCharacter(*_p)) {
        ++_p;
    }
    if (_p == _end || *_p != '"') {
        Leave();
    }
    // The view points into the text itself, without a copy. The post-increment takes the length
    // before the closing quote and then steps over that quote.
    return {start, static_cast<std::size_t>(_p++ - start)};
}

// Only the word itself is compared. In "truex" the word matches, and the x is refused by whichever
// step next expects a comma, a bracket or the end.
void RecordJsonReader::Literal(std::string_view word) {
    SkipSpace();
    if (static_cast<std::size_t>(_end - _p) < word.size() || std::memcmp(_p, word.data(), word.size()) != 0) {
        Leave();
    }
    _p += word.size();
}

RecordJsonReader::NumberToken RecordJsonReader::ScanNumber() {
    SkipSpace();
    const char* start = _p;
    // At least one digit is required wherever digits are due, so "-", "1." and "1e" leave the
    // form.
    const auto digits = [this] {
        const char* first = _p;
        while (_p != _end && IsDigit(*_p)) {
            ++_p;
        }
        if (_p == first) {
            Leave();
        }
    };
    if (_p != _end && *_p == '-') {
        ++_p;
    }
    // A leading zero ends the integer part. For "012" the token is just "0", and the following 1
    // then fails as a separator.
    if (_p != _end && *_p == '0') {
        ++_p;
    } else {
        digits();
    }
    bool integer = true;
    if (_p != _end && *_p == '.') {
        ++_p;
        digits();
        integer = false;
    }
    if (_p != _end && (*_p == 'e' || *_p == 'E')) {
        ++_p;
        _p += (_p != _end && (*_p == '+' || *_p == '-')) ? 1 : 0;
        digits();
        integer = false;
    }
    return {start, _p, integer};
}

std::int64_t RecordJsonReader::Integer(const NumberToken& number) {
    const bool negative = *number.start == '-';
    const char* digit = number.start + (negative ? 1 : 0);
    // The length test counts digits without the sign, which keeps the loop below from overflowing.
    if (!number.integer || number.end - digit > MAX_INTEGER_DIGITS) {
        Leave();
    }
    std::int64_t value = 0;
    for (; digit != number.end; ++digit) {
        value = value * 10 + (*digit - '0');
    }
    return negative ? -value : value;
}

double RecordJsonReader::Double(const NumberToken& number) {
    if (number.integer) {
        // The tree reader holds an integer token as a 64-bit integer and converts that to double.
        return static_cast<double>(Integer(number));
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.start, number.end, value);
    // from_chars reports a value too large or too small for a double as an error, so 1e400 leaves
    // the form.
    if (error != std::errc() || end != number.end || !std::isfinite(value)) {
        Leave();
    }
    return value;
}

void RecordJsonReader::Value(bool& out) {
    SkipSpace();
    if (_p != _end && *_p == 't') {
        Literal("true");
        out = true;
    } else {
        Literal("false");
        out = false;
    }
}

void RecordJsonReader::Value(std::int32_t& out) {
    const std::int64_t value = Integer();
    // The range is checked on the 64-bit value, before narrowing could change it: 2147483648
    // leaves the form.
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        Leave();
    }
    out = static_cast<std::int32_t>(value);
}

std::int64_t RecordJsonReader::Integer() {
    SkipSpace();
    // A local cursor: stores through _p would otherwise be repeated for every digit.
    const char* p = _p;
    const bool negative = p != _end && *p == '-';
    p += negative ? 1 : 0;
    const char* digits = p;
    std::uint64_t value = 0;
    // Eight digits at a time while they last (the saved form's numbers run to ten digits), then one by one.
    for (std::uint64_t eight = 0;
         _end - p >= 8 && p - digits + 8 <= MAX_INTEGER_DIGITS && EightDigits(p, eight); p += 8) {
        // Moves the earlier digits up eight places. 1234567890 takes one block, 12345678, and the
        // loop below adds 9 and 0; at most two blocks fit into 18 digits.
        value = value * 100000000u + eight;
    }
    while (p != _end && IsDigit(*p) && p - digits < MAX_INTEGER_DIGITS) {
        value = value * 10 + static_cast<std::uint64_t>(*p++ - '0');
    }
    // Plain means at least one digit, no leading zero except a lone 0, and no further digit,
    // fraction or exponent behind. The digit test catches a 19th digit, at which the loop above
    // stopped.
    const bool plain = p != digits && (*digits != '0' || p - digits == 1) &&
                       (p == _end || (!IsDigit(*p) && *p != '.' && *p != 'e' && *p != 'E'));
    if (!plain) {
        // Not a short plain integer: the general scan accepts or refuses it.
        return Integer(ScanNumber());
    }
    _p = p;
    const auto magnitude = static_cast<std::int64_t>(value);
    return negative ? -magnitude : magnitude;
}

void RecordJsonReader::Value(float& out) {
    const double value = Double(ScanNumber());
    // Written as a negated comparison so that NaN would fail as well. The check precedes the cast,
    // since a double beyond the float range must not be converted.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) {
        Leave();
    }
    out = static_cast<float>(value);
}

void RecordJsonReader::Value(std::string& out) {
    Open('"');
    const char* start = _p;
    while (_p != _end) {
        const auto c = static_cast<unsigned char>(*_p);
        if (c == '"') {
            // The plain run is copied in one piece, replacing what out held before.
            out.assign(start, _p++);
            return;
        }
        if (c == '\\' || c < 0x20u || c >= 0x80u) {
            break;
        }
        ++_p;
    }
    // Keeps the plain part read so far; the character that stopped the loop is still unread, and
    // StringRest appends from there. A text that ended without a quote arrives here too and is
    // refused there.
    out.assign(start, _p);
    StringRest(out);
}

void RecordJsonReader::StringRest(std::string& out) {
    while (true) {
        if (_p == _end) {
            Leave();
        }
        const auto c = static_cast<unsigned char>(*_p);
        if (c == '"') {
            ++_p;
            return;
        }
        // JSON allows control characters in strings only as escapes.
        if (c < 0x20u) {
            Leave();
        }
        if (c == '\\') {
            ++_p;
            Escape(out);
        } else if (c < 0x80u) {
            out += static_cast<char>(c);
            ++_p;
        } else {
            Utf8(out);
        }
    }
}

void RecordJsonReader::Escape(std::string& out) {
    if (_p == _end) {
        Leave();
    }
    switch (*_p++) {
    case '"':
        out += '"';
        return;
    case '\\':
        out += '\\';
        return;
    case '/':
        out += '/';
        return;
    case 'b':
        out += '\b';
        return;
    case 'f':
        out += '\f';
        return;
    case 'n':
        out += '\n';
        return;
    case 'r':
        out += '\r';
        return;
    case 't':
        out += '\t';
        return;
    case 'u':
        break;
    default:
        Leave();
    }
    char32_t c = Hex4();
    // A low surrogate with no high one before it stands for no character.
    if (c >= 0xDC00 && c <= 0xDFFF) {
        Leave();
    }
    if (c >= 0xD800 && c <= 0xDBFF) {
        // A high surrogate must be followed by an escaped low one.
        if (_end - _p < 2 || _p[0] != '\\' || _p[1] != 'u') {
            Leave();
        }
        _p += 2;
        const char32_t low = Hex4();
        if (low < 0xDC00 || low > 0xDFFF) {
            Leave();
        }
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(out, c);
}

char32_t RecordJsonReader::Hex4() {
    if (_end - _p < 4) {
        Leave();
    }
    char32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = *_p++;
        int digit = 0;
        if (IsDigit(c)) {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            Leave();
        }
        value = (value << 4) | static_cast<char32_t>(digit);
    }
    return value;
}

void RecordJsonReader::Utf8(std::string& out) {
    // The well-formed sequences of RFC 3629: the lead byte fixes the length and the range of the second
    // byte (which rules out overlong forms, surrogates and code points past U+10FFFF).
    const auto lead = static_cast<unsigned char>(*_p);
    std::ptrdiff_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are left out because they could only encode characters that fit in one byte; 80 to
    // BF are continuation bytes and cannot lead.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        Leave();
    }
    // Checked before the loop, which reads ahead of _p without testing for the end.
    if (_end - _p < length) {
        Leave();
    }
    for (std::ptrdiff_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(_p[i]);
        if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF)) {
            Leave();
        }
    }
    out.append(_p, static_cast<std::size_t>(length));
    _p += length;
}

void RecordJsonReader::Value(std::vector<std::string>& list) {
    list.clear();
    Elements([&] { Value(list.emplace_back()); });
}

RecordJsonReader::SecureLayout::SecureLayout(const SecureWordsJson& sample) : names(sample) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        // For members a and b the prefixes are {"a": and ,"b": so a single comparison covers brace
        // or comma, quotes, name and colon.
        prefixes[i] = std::string(i == 0 ? "{\"" : ",\"") + std::string(names.MemberAt(i).name) + "\":";
    }
}

bool RecordJsonReader::InLayout(const SecureLayout& layout, SecureWordsJson& words) {
    SkipSpace();
    for (std::size_t i = 0; i < layout.names.size(); ++i) {
        const std::string& prefix = layout.prefixes[i];
        // The prefix must match byte for byte; whitespace is tolerated only before the object and
        // before each number, where Integer skips it. On a mismatch _p stays part way in, and
        // SecureWords resets it before trying AnySecureWords.
        if (static_cast<std::size_t>(_end - _p) < prefix.size() ||
            !SameBytes(_p, prefix.data(), prefix.size())) {
            return false;
        }
        _p += prefix.size();
        words.Add(layout.names.MemberAt(i).name, Integer());
    }
    return _p != _end && *_p++ == '}';
}

SecureWordsJson RecordJsonReader::AnySecureWords() {
    SecureWordsJson words;
    Open('{');
    if (Closes('}')) {
        return words;
    }
    do {
        const std::string_view name = Key();
        Expect(':');
        // A member that Add refuses makes the whole value leave the form.
        if (!words.Add(name, Integer())) {
            Leave();
        }
    } while (Continues('}'));
    return words;
}

void RecordJsonReader::Value(Toolkit::SecureInt& out) {
    Secure(out);
}

void RecordJsonReader::Value(Toolkit::SecureFloat& out) {
    Secure(out);
    // Checked after Secure has rebuilt the number, because the stored words alone do not show
    // whether it is finite.
    if (!std::isfinite(out.Value())) {
        Leave();
    }
}

void RecordJsonReader::Skip(int depth) {
    // Bounds the recursion. The unknown field's own value has depth 0, so a value at depth 64 is
    // still read and one at 65 leaves the form.
    if (depth > MAX_SKIP_DEPTH) {
        Leave();
    }
    SkipSpace();
    if (_p == _end) {
        Leave();
    }
    switch (*_p) {
    case '{':
        ++_p;
        if (!Closes('}')) {
            do {
                // Skipped keys are read as full strings, not through Key, so escapes and UTF-8 are
                // accepted in them. Their text is overwritten by the next skipped string.
                Value(_scratch);
                Expect(':');
                Skip(depth + 1);
            } while (Continues('}'));
        }
        return;
    case '[':
        ++_p;
        if (!Closes(']')) {
            do {
                Skip(depth + 1);
            } while (Continues(']'));
        }
        return;
    case '"':
        Value(_scratch);
        return;
    case 't':
        Literal("true");
        return;
    case 'f':
        Literal("false");
        return;
    case 'n':
        Literal("null");
        return;
    default:
        // Whatever begins no other value must be a number, so a stray bracket or letter fails in
        // the scan. Double also applies its limits, so an integer of 19 digits leaves the form
        // even in an unknown field.
        Double(ScanNumber());
        return;
    }
}

} // namespace Brannok
