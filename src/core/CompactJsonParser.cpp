/*
 * Parses JSON by recursive descent, moving one pointer through the text and filling the tree in
 * place. Value looks at the first significant character and hands over to the method for that
 * kind, and Object and Array call Value again for their contents. A false result passes straight
 * up through every caller to Parse, which drops the half-built tree. Nothing backs up to try
 * another reading, so a method that fails may leave the pointer anywhere.
 */
#include "core/CompactJsonParser.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Brannok {

namespace {

// Nesting deeper than this is left to the general parser, which does not recurse.
constexpr int MAX_DEPTH = 128;
// Objects with more members than this are left to the general parser (the repeated-key check is linear).
constexpr std::size_t MAX_MEMBERS = 64;
// Integers of at most this many digits cannot overflow 64 bits.
constexpr std::ptrdiff_t MAX_INTEGER_DIGITS = 18;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One pass over the text; every method returns false as soon as the text leaves the plain form.
class Reader {
public:
    explicit Reader(std::string_view text) : _p(text.data()), _end(text.data() + text.size()) {}

    bool Document(Json& out) {
        if (!Value(out, 0)) {
            return false;
        }
        SkipSpace();
        // Anything but whitespace after the value, such as a second value, fails the whole text.
        return _p == _end;
    }

private:
    void SkipSpace() {
        while (_p != _end && (*_p == ' ' || *_p == '\n' || *_p == '\r' || *_p == '\t')) {
            ++_p;
        }
    }

    bool Value(Json& out, int depth) {
        SkipSpace();
        if (_p == _end) {
            return false;
        }
        switch (*_p) {
        case '{':
            // The depth grows only on entering a container, so the outermost one has depth 1 and
            // the 129th nested level is refused.
            return Object(out, depth + 1);
        case '[':
            return Array(out, depth + 1);
        case '"':
            return StringValue(out);
        case 't':
            return Literal("true", Json(true), out);
        case 'f':
            return Literal("false", Json(false), out);
        case 'n':
            return Literal("null", Json(nullptr), out);
        default:
            return Number(out);
        }
    }

    bool Literal(std::string_view word, Json value, Json& out) {
        // The length is compared first so that memcmp cannot read past the end. A word that runs
        // on, as in "truex", passes here and fails at the next expected character.
        if (static_cast<std::size_t>(_end - _p) < word.size() ||
            std::memcmp(_p, word.data(), word.size()) != 0) {
            return false;
        }
        _p += word.size();
        out = std::move(value);
        return true;
    }

    // Reads a string body without escapes after its opening quote.
    bool String(std::string_view& out) {
        // The view points into the source text and is valid only as long as that text; whoever
        // stores it makes a copy.
        const char* start = ++_p;
        while (_p != _end) {
            const auto c = static_cast<unsigned char>(*_p);
            if (c == '"') {
                out = std::string_view(start, static_cast<std::size_t>(_p - start));
                ++_p;
                return true;
            }
            // Escapes would need decoding and bytes from 0x80 up would need UTF-8 checks, so both
            // end the fast path. Without them the body can be taken as one unchanged slice.
            if (c == '\\' || c < 0x20u || c >= 0x80u) {
                return false;
            }
            ++_p;
        }
        return false;
    }

    bool StringValue(Json& out) {
        std::string_view text;
        if (!String(text)) {
            return false;
        }
        out = std::string(text);
        return true;
    }

    bool Digits() {
        const char* start = _p;
        while (_p != _end && IsDigit(*_p)) {
            ++_p;
        }
        return _p != start;
    }

    // A JSON number: integers become unsigned (or signed when negative) like the general parser's,
    // the rest a correctly rounded double.
    bool Number(Json& out) {
        const char* start = _p;
        // Reading without an end check relies on Value, which has already made sure that a
        // character is there.
        const bool negative = *_p == '-';
        _p += negative ? 1 : 0;
        // A leading zero stands alone, as JSON demands: in "012" the number ends after 0 and the
        // remaining digits make the caller fail.
        if (_p != _end && *_p == '0') {
            ++_p;
        } else if (!Digits()) {
            return false;
        }
        const char* integerEnd = _p;
        if (_p != _end && *_p == '.') {
            ++_p;
            if (!Digits()) {
                return false;
            }
        }
        if (_p != _end && (*_p == 'e' || *_p == 'E')) {
            ++_p;
            _p += (_p != _end && (*_p == '+' || *_p == '-')) ? 1 : 0;
            if (!Digits()) {
                return false;
            }
        }
        // If the pointer has not moved since the integer part, there was no fraction or exponent.
        // So 5 becomes an integer and 5.0 a double.
        return integerEnd == _p ? Integer(start + (negative ? 1 : 0), integerEnd, negative, out)
                                : Float(start, out);
    }

    static bool Integer(const char* digits, const char* end, bool negative, Json& out) {
        if (end - digits > MAX_INTEGER_DIGITS) {
            return false;
        }
        std::uint64_t value = 0;
        for (const char* d = digits; d != end; ++d) {
            value = value * 10 + static_cast<std::uint64_t>(*d - '0');
        }
        // Eighteen digits stay below 2^63, so neither the cast nor the negation can overflow.
        out = negative ? Json(-static_cast<std::int64_t>(value)) : Json(value);
        return true;
    }

    bool Float(const char* start, Json& out) const {
        double value = 0;
        const auto [end, error] = std::from_chars(start, _p, value);
        // A number out of double's range, such as 1e999, is refused here rather than stored as
        // infinity.
        if (error != std::errc() || end != _p || !std::isfinite(value)) {
            return false;
        }
        out = value;
        return true;
    }

    // On a mismatch only whitespace is consumed, so the loops can try a comma first and then test
    // the same character for the closing bracket.
    bool Expect(char c) {
        SkipSpace();
        if (_p == _end || *_p != c) {
            return false;
        }
        ++_p;
        return true;
    }

    // True when the next significant character closes the container (and consumes it).
    bool Closes(char close) {
        SkipSpace();
        if (_p != _end && *_p == close) {
            ++_p;
            return true;
        }
        return false;
    }

    static bool HasKey(const Json::object_t& members, std::string_view key) {
        for (const auto& member : members) {
            if (member.first == key) {
                return true;
            }
        }
        return false;
    }

    bool Object(Json& out, int depth) {
        ++_p;
        if (depth > MAX_DEPTH) {
            return false;
        }
        out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        if (Closes('}')) {
            return true;
        }
        members.reserve(8);
        do {
            std::string_view key;
            SkipSpace();
            // The order matters: String needs the quote checked first, and HasKey needs the key
            // String has read. A 65th member is refused because 64 are already stored.
            if (_p == _end || *_p != '"' || !String(key) || HasKey(members, key) ||
                members.size() == MAX_MEMBERS || !Expect(':')) {
                return false;
            }
            // The vector's own emplace_back: the map's insertion would search for the key again.
            static_cast<Json::object_t::Container&>(members).emplace_back(std::string(key), nullptr);
            // The value is parsed directly into its slot. The reference holds because nested calls
            // add to their own containers, never to this one.
            if (!Value(members.back().second, depth)) {
                // After a comma the loop insists on another key, so a trailing comma as in
                // {"a":1,} fails.
                return false;
            }
        } while (Expect(','));
        return Expect('}');
    }

    bool Array(Json& out, int depth) {
        ++_p;
        if (depth > MAX_DEPTH) {
            return false;
        }
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        if (Closes(']')) {
            return true;
        }
        do {
            // The slot is added before its value is read. After a trailing comma Value meets ']'
            // and fails in Number, which finds no digit.
            items.emplace_back();
            if (!Value(items.back(), depth)) {
                return false;
            }
        } while (Expect(','));
        return Expect(']');
    }

    const char* _p;
    const char* _end;
};

} // namespace

std::optional<Json> CompactJsonParser::Parse(std::string_view text) {
    Json tree;
    if (!Reader(text).Document(tree)) {
        return std::nullopt;
    }
    return tree;
}

} // namespace Brannok
