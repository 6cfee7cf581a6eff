#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/RecordJson.h"
#include "core/SecureWordsJson.h"
#include "platform/secure/SecureFloat.h"
#include "platform/secure/SecureInt.h"

namespace Brannok {

// Reads a saved text straight into a record, walking the record's field list with no tree in between.
// It takes the JSON the game writes and any other JSON whose every known field holds a value of its
// type and range; it gives no result for anything else: a null where a value was, a key given twice, an
// out-of-range or malformed number, a damaged secure value, text that is not JSON. The caller then reads
// the text with the tree reader (RecordJson::FromTree), which accepts the older forms (nulls) and names
// the reason a text is refused. Whatever this reader accepts, the tree reader reads to the same record.
class RecordJsonReader {
public:
    // The record the text holds, or nothing when the text is outside the form this reader takes.
    template <SavedRecord R> static std::optional<R> Read(std::string_view text) {
        std::optional<R> record(std::in_place);
        try {
            RecordJsonReader reader(text);
            reader.Value(*record);
            reader.End();
        } catch (const OutsideForm&) {
            return std::nullopt;
        }
        return record;
    }

private:
    // Thrown as soon as the text leaves the form; Read turns it into no result.
    struct OutsideForm {};
    // A number token: where it starts and ends, and whether it is a plain integer.
    struct NumberToken {
        const char* start;
        const char* end;
        bool integer;
    };

    // How the toolkit writes a secure value: its member names and, for each, the text that comes before
    // its number ({"name": for the first, ,"name": for the others).
    struct SecureLayout {
        explicit SecureLayout(const SecureWordsJson& sample);
        SecureWordsJson names;
        std::array<std::string, SecureWordsJson::MAX_MEMBERS> prefixes;
    };

    // Nesting deeper than this inside an unknown field is left to the tree reader.
    static constexpr int MAX_SKIP_DEPTH = 64;

    explicit RecordJsonReader(std::string_view text) : _p(text.data()), _end(text.data() + text.size()) {}

    // Reads an object into a record: each key sets its field once, unknown keys are skipped. Keys in the
    // order the writer writes them are taken as they come; from the first other key on, each key is
    // looked up among the fields.
    template <SavedRecord R> void Value(R& record) {
        Open('{');
        if (Closes('}')) {
            return;
        }
        std::uint64_t seen = 0;
        if (!InOrder(record, seen)) {
            return;
        }
        do {
            const std::string_view key = Key();
            Expect(':');
            if (!Field(record, key, seen)) {
                Skip(0);
            }
        } while (Continues('}'));
    }

    // Reads the members that come in saved order, with no whitespace; false when they closed the object.
    template <SavedRecord R> bool InOrder(R& record, std::uint64_t& seen) {
        bool open = true;
        bool inOrder = true;
        unsigned index = 0;
        R::Fields(record, [&](std::string_view name, auto&& field) {
            const unsigned i = index++;
            if (open && inOrder && (inOrder = NextKeyIs(name))) {
                seen |= Bit(i);
                Value(field);
                open = Continues('}');
            }
        });
        return open;
    }

    // Reads the field the key names; false when no field has that name, and leaves the form when the
    // field was read before.
    template <SavedRecord R> bool Field(R& record, std::string_view key, std::uint64_t& seen) {
        bool found = false;
        unsigned index = 0;
        R::Fields(record, [&](std::string_view name, auto&& field) {
            const unsigned i = index++;
            if (found || key != name) {
                return;
            }
            found = true;
            if ((seen & Bit(i)) != 0) {
                Leave();
            }
            seen |= Bit(i);
            Value(field);
        });
        return found;
    }

    // Reads an optional record (a saved text always holds it).
    template <SavedRecord R> void Value(std::optional<R>& record) { Value(record.emplace()); }

    // Reads an optional record whose null reads as absent (null itself is left to the tree reader).
    template <class Optional> void Value(const AbsentWhenNull<Optional>& field) { Value(field.value); }

    // Reads an enumeration from its integer value; a value outside its range leaves the form.
    template <class E> void Value(const EnumField<E>& field) {
        std::int32_t number = 0;
        Value(number);
        if (number < 0 || number >= field.count) {
            Leave();
        }
        field.value = static_cast<E>(number);
    }

    // Reads a list of records.
    template <SavedRecord R> void Value(std::vector<R>& list) {
        list.clear();
        Elements([&] { Value(list.emplace_back()); });
    }

    // Reads up to N sockets; sockets the text does not reach stay empty.
    template <SavedRecord R, std::size_t N> void Value(std::array<std::optional<R>, N>& sockets) {
        std::size_t count = 0;
        Elements([&] {
            if (count == N) {
                Leave();
            }
            Value(sockets[count++].emplace());
        });
    }

    // Reads a list of strings.
    void Value(std::vector<std::string>& list);
    // Reads true or false.
    void Value(bool& out);
    // Reads an integer of the int32 range.
    void Value(std::int32_t& out);
    // Reads a number of the float range, rounded as the tree reader rounds it.
    void Value(float& out);
    // Reads a string: escapes decoded, UTF-8 checked as the JSON library checks it.
    void Value(std::string& out);
    // Reads a secure integer in the toolkit's saved form.
    void Value(Toolkit::SecureInt& out);
    // Reads a secure float in the toolkit's saved form; a non-finite value leaves the form.
    void Value(Toolkit::SecureFloat& out);

    // Reads the elements of an array, calling `element` at the start of each.
    template <class Element> void Elements(Element&& element) {
        Open('[');
        if (Closes(']')) {
            return;
        }
        do {
            element();
        } while (Continues(']'));
    }

    // Reads a secure number through the toolkit; a form it refuses (a damaged check word) leaves the form.
    template <class Number> void Secure(Number& out) {
        const SecureWordsJson words = SecureWords<Number>();
        try {
            out = Number::FromJson(words);
        } catch (const std::invalid_argument&) {
            Leave();
        }
    }
    // The members of a secure value's saved form. The layout the toolkit writes (its member names in
    // order, learnt from the toolkit once) is taken as it comes; any other object is read member by member.
    template <class Number> SecureWordsJson SecureWords() {
        static const SecureLayout layout(Number().template ToJson<SecureWordsJson>());
        const char* start = _p;
        SecureWordsJson words;
        if (InLayout(layout, words)) {
            return words;
        }
        _p = start;
        return AnySecureWords();
    }
    // Reads the members of a saved form laid out as `layout`; false (having read part of it) when the
    // text is laid out otherwise.
    bool InLayout(const SecureLayout& layout, SecureWordsJson& words);
    // Reads the members of a saved form in any order.
    SecureWordsJson AnySecureWords();
    // True, consuming it, when the text goes on with `"name":`.
    bool NextKeyIs(std::string_view name) {
        const std::size_t size = name.size() + 3;
        if (static_cast<std::size_t>(_end - _p) < size || _p[0] != '"' || _p[size - 2] != '"' ||
            _p[size - 1] != ':' || !SameBytes(_p + 1, name.data(), name.size())) {
            return false;
        }
        _p += size;
        return true;
    }
    // The bit of a field index in the set of fields read; more than 64 fields leave the form.
    static std::uint64_t Bit(unsigned index) {
        if (index >= 64) {
            Leave();
        }
        return std::uint64_t{1} << index;
    }
    // Skips any JSON value, checking that it is one.
    void Skip(int depth);
    // Requires that only whitespace is left.
    void End();

    // Skips whitespace, then consumes `c` or leaves the form. (The small steps of the reader are defined
    // here so the record walks, instantiated where a record type is read, inline them.)
    void Open(char c) {
        SkipSpace();
        if (_p == _end || *_p != c) {
            Leave();
        }
        ++_p;
    }
    // Consumes `c` or leaves the form (after whitespace).
    void Expect(char c) { Open(c); }
    // True, consuming it, when the next significant character is `close`.
    bool Closes(char close) {
        SkipSpace();
        if (_p != _end && *_p == close) {
            ++_p;
            return true;
        }
        return false;
    }
    // After an element: true at a comma, false at `close` (both consumed); anything else leaves the form.
    bool Continues(char close) {
        SkipSpace();
        if (_p != _end) {
            const char c = *_p++;
            if (c == ',') {
                return true;
            }
            if (c == close) {
                return false;
            }
        }
        Leave();
    }
    // An object key of plain printable ASCII (other keys are left to the tree reader).
    std::string_view Key();
    // Consumes a literal word or leaves the form.
    void Literal(std::string_view word);
    // Scans a JSON number token.
    NumberToken ScanNumber();
    // Reads an integer token of at most 18 digits (anything else leaves the form).
    std::int64_t Integer();
    // The value of an integer token of at most 18 digits (longer ones leave the form).
    static std::int64_t Integer(const NumberToken& number);
    // The correctly rounded value of a number token; a non-finite one leaves the form.
    static double Double(const NumberToken& number);
    // Reads the rest of a string after its plain start: escapes and UTF-8 sequences.
    void StringRest(std::string& out);
    // Decodes one escape after its backslash.
    void Escape(std::string& out);
    // Four hexadecimal digits of a \u escape.
    char32_t Hex4();
    // Copies one well-formed UTF-8 sequence.
    void Utf8(std::string& out);
    // Skips JSON whitespace; the game writes none, so the usual case is one test.
    void SkipSpace() {
        while (_p != _end && static_cast<unsigned char>(*_p) <= ' ' && IsSpace(*_p)) {
            ++_p;
        }
    }
    // A JSON whitespace character.
    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    // Whether n bytes are equal; eight at a time, since keys are short and a library call would cost
    // more than the comparison.
    static bool SameBytes(const char* a, const char* b, std::size_t n) {
        for (; n >= 8; n -= 8, a += 8, b += 8) {
            std::uint64_t x = 0;
            std::uint64_t y = 0;
            std::memcpy(&x, a, 8);
            std::memcpy(&y, b, 8);
            if (x != y) {
                return false;
            }
        }
        for (; n > 0; --n, ++a, ++b) {
            if (*a != *b) {
                return false;
            }
        }
        return true;
    }
    // Throws OutsideForm.
    [[noreturn]] static void Leave();

    const char* _p;
    const char* _end;
    // Where skipped strings are decoded.
    std::string _scratch;
};

} // namespace Brannok
