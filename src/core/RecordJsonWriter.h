#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/RecordJson.h"
#include "core/SecureWordsJson.h"
#include "platform/secure/SecureFloat.h"
#include "platform/secure/SecureInt.h"

namespace Brannok {

// Writes a saved record straight to its compact JSON text, walking the record's field list with no tree
// in between. The text is byte for byte the dump of RecordJson::ToTree in the saved form: the same keys
// in the same order, the same number digits and string escapes, every number finite.
class RecordJsonWriter {
public:
    // The compact saved text of a record.
    template <SavedRecord R> static std::string Write(const R& record) {
        RecordJsonWriter writer;
        writer.Value(record);
        writer._text.resize(writer._size);
        return std::move(writer._text);
    }

private:
    // Bytes made room for up front: a long-played state fits without growing.
    static constexpr std::size_t INITIAL_CAPACITY = 32 * 1024;

    RecordJsonWriter() { _text.resize(INITIAL_CAPACITY); }

    // Writes a record as an object of its fields.
    template <SavedRecord R> void Value(const R& record) {
        Put('{');
        R::Fields(record, [this](const char* key, const auto& field) {
            Key(key);
            Value(field);
        });
        Put('}');
    }

    // Writes an absent record as one with its defaults (RecordJson::AbsentRecord).
    template <SavedRecord R> void Value(const std::optional<R>& record) {
        Value(record ? *record : RecordJson::AbsentRecord<R>());
    }

    // Writes an optional record whose null reads as absent, as any optional record.
    template <class Optional> void Value(const AbsentWhenNull<Optional>& field) { Value(field.value); }

    // Writes an enumeration as its integer value.
    template <class E> void Value(const EnumField<E>& field) {
        Value(static_cast<std::int32_t>(field.value));
    }

    // Writes fixed sockets as an array, an empty socket as a record with its defaults.
    template <SavedRecord R, std::size_t N> void Value(const std::array<std::optional<R>, N>& sockets) {
        Array(sockets);
    }

    // Writes a list of records as an array.
    template <SavedRecord R> void Value(const std::vector<R>& list) { Array(list); }

    // Writes a list of strings as an array.
    void Value(const std::vector<std::string>& list) { Array(list); }

    // Writes the elements of a list or of fixed sockets as a JSON array.
    template <class List> void Array(const List& list) {
        Put('[');
        bool first = true;
        for (const auto& element : list) {
            if (!first) {
                Put(',');
            }
            first = false;
            Value(element);
        }
        Put(']');
    }

    // Makes room for n more bytes: the text is written through a cursor into a buffer kept larger than
    // what is written (appending byte by byte to a string checks its capacity for every byte).
    char* Room(std::size_t n) {
        if (_size + n > _text.size()) {
            _text.resize(std::max(_text.size() * 2, _size + n));
        }
        return _text.data() + _size;
    }
    // Writes one character.
    void Put(char c) {
        *Room(1) = c;
        ++_size;
    }
    // Writes bytes as they are.
    void Put(std::string_view bytes) {
        std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
        _size += bytes.size();
    }

    // Writes the separator before a key unless it opens the object, then the key and its colon.
    void Key(std::string_view key);
    // Writes true or false.
    void Value(bool value);
    // Writes an integer.
    void Value(std::int32_t value);
    // A float made finite, as the double the tree holds for it.
    void Value(float value);
    // Writes a string with the tree's escapes (non-ASCII text goes through the tree's own writer).
    void Value(const std::string& text);
    // Writes a secure integer in the toolkit's saved form.
    void Value(const Toolkit::SecureInt& value);
    // A secure float made finite first (an infinity or NaN under a fresh key).
    void Value(const Toolkit::SecureFloat& value);
    // The toolkit's saved form of a secure number, as the object the tree would hold.
    void Value(const SecureWordsJson& words);

    // The buffer the text is written into; its first _size bytes are the text so far.
    std::string _text;
    std::size_t _size = 0;
};

} // namespace Brannok
