#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/secure/SecureFloat.h"
#include "platform/secure/SecureInt.h"

namespace Brannok {

// The JSON type of the saved state: an ordered object keeps the declared field order.
using Json = nlohmann::ordered_json;

// How records write themselves: the saved form (secure values in the toolkit's scrambled form) or a
// plain view for people and scripts (secure values as the numbers the game sees).
enum class JsonForm { Saved, Plain };

// A saved record: it names itself in error messages (RECORD_NAME) and lists its saved fields once, in
// saved order, as `template <class Self, class Visit> static void Fields(Self& self, Visit&& visit)`
// calling visit(key, field) per field. The tree reader and writer below, RecordJsonReader and
// RecordJsonWriter all walk that one list, so the four can never disagree on a field.
template <class R>
concept SavedRecord = requires {
    { R::RECORD_NAME } -> std::convertible_to<const char*>;
};

// An enumeration field, saved as its integer value; the values 0 to count - 1 are the valid ones.
template <class E> struct EnumField {
    E& value;
    std::int32_t count;
};
template <class E> EnumField(E&, std::int32_t) -> EnumField<E>;

// An optional record whose null reads as absent (loading then repairs it), where a null record elsewhere
// reads as a record with its defaults. Absent, it is written as a record with its defaults.
template <class Optional> struct AbsentWhenNull { Optional& value; };
template <class Optional> AbsentWhenNull(Optional&) -> AbsentWhenNull<Optional>;

// Reads and writes saved records as JSON trees: the general path, which reads every form the game ever
// wrote and gives the reason a text is not a state. Reading sets a field only when its key is present, so
// missing keys keep the constructor defaults and unknown keys are ignored; a value of the wrong type
// throws std::invalid_argument naming the key, which makes the whole text unreadable as a state.
class RecordJson {
public:
    // The tree of a record (or its plain view), fields in saved order, absent records with their defaults.
    template <SavedRecord R> static Json ToTree(const R& record, JsonForm form) {
        Json j = Json::object();
        R::Fields(record, [&j, form](const char* key, const auto& field) { j[key] = Write(field, form); });
        return j;
    }

    // Reads a record from its tree; throws std::invalid_argument when the tree has the wrong shape.
    template <SavedRecord R> static R FromTree(const Json& j) {
        RequireObject(j, R::RECORD_NAME);
        R record;
        R::Fields(record, [&j](const char* key, auto&& field) { Read(j, key, field); });
        return record;
    }

    // Throws unless the value is an object; `record` names the record in the message.
    static void RequireObject(const Json& j, const char* record);

    // Reads a boolean field.
    static void Read(const Json& j, const char* key, bool& out);
    // Reads a 32-bit integer field (a number outside the int32 range is an error).
    static void Read(const Json& j, const char* key, std::int32_t& out);
    // Reads a float field (a number beyond the float range is an error, never an infinity).
    static void Read(const Json& j, const char* key, float& out);
    // Reads a string field; null reads as the empty string.
    static void Read(const Json& j, const char* key, std::string& out);
    // Reads a tamper-resistant integer in the toolkit's saved form.
    static void Read(const Json& j, const char* key, Toolkit::SecureInt& out);
    // Reads a tamper-resistant float in the toolkit's saved form (an infinity or NaN is an error).
    static void Read(const Json& j, const char* key, Toolkit::SecureFloat& out);
    // Reads a list of strings; null reads as an empty list, a null element as the empty string.
    static void Read(const Json& j, const char* key, std::vector<std::string>& out);

    // Reads a nested record; null reads as a record with its defaults.
    template <SavedRecord R> static void Read(const Json& j, const char* key, R& out) {
        if (const Json* value = Find(j, key)) {
            out = value->is_null() ? R() : FromTree<R>(*value);
        }
    }

    // Reads an optional nested record; null reads as a record with its defaults.
    template <SavedRecord R> static void Read(const Json& j, const char* key, std::optional<R>& out) {
        if (const Json* value = Find(j, key)) {
            out = value->is_null() ? R() : FromTree<R>(*value);
        }
    }

    // Reads an optional nested record whose null reads as absent.
    template <SavedRecord R>
    static void Read(const Json& j, const char* key, const AbsentWhenNull<std::optional<R>>& field) {
        if (const Json* value = Find(j, key); value != nullptr && !value->is_null()) {
            field.value = FromTree<R>(*value);
        }
    }

    // Reads a list of records; null reads as an empty list, a null element as a default record.
    template <SavedRecord R> static void Read(const Json& j, const char* key, std::vector<R>& out) {
        const Json* value = Find(j, key);
        if (value == nullptr) {
            return;
        }
        out.clear();
        if (value->is_null()) {
            return;
        }
        RequireArray(*value, key);
        out.reserve(value->size());
        for (const Json& element : *value) {
            out.push_back(element.is_null() ? R() : FromTree<R>(element));
        }
    }

    // Reads fixed sockets of records: at most N elements, a null element as a default record; sockets the
    // text does not reach stay empty.
    template <SavedRecord R, std::size_t N>
    static void Read(const Json& j, const char* key, std::array<std::optional<R>, N>& out) {
        const Json* value = Find(j, key);
        if (value == nullptr || value->is_null()) {
            return;
        }
        RequireArray(*value, key);
        if (value->size() > N) {
            throw std::invalid_argument(std::string("\"") + key + "\": expected at most " +
                                        std::to_string(N) + " sockets, got " + std::to_string(value->size()));
        }
        for (std::size_t i = 0; i < value->size(); ++i) {
            const Json& socket = (*value)[i];
            out[i] = socket.is_null() ? R() : FromTree<R>(socket);
        }
    }

    // Reads an enumeration from its integer value; a value outside 0 to count - 1 is an error.
    template <class E> static void Read(const Json& j, const char* key, const EnumField<E>& field) {
        auto number = static_cast<std::int32_t>(field.value);
        Read(j, key, number);
        RequireEnumValue(key, number, field.count);
        field.value = static_cast<E>(number);
    }

    // Writes a boolean.
    static Json Write(bool value, JsonForm form);
    // Writes a 32-bit integer.
    static Json Write(std::int32_t value, JsonForm form);
    // Writes a float as a number that reads back: made finite first (see Finite), never null.
    static Json Write(float value, JsonForm form);
    // Writes a string.
    static Json Write(const std::string& value, JsonForm form);
    // Writes a tamper-resistant integer in the chosen form.
    static Json Write(const Toolkit::SecureInt& value, JsonForm form);
    // Writes a tamper-resistant float in the chosen form, made finite first (see Finite).
    static Json Write(const Toolkit::SecureFloat& value, JsonForm form);
    // Writes a list of strings as an array (never null).
    static Json Write(const std::vector<std::string>& list, JsonForm form);

    // Writes a nested record.
    template <SavedRecord R> static Json Write(const R& record, JsonForm form) {
        return ToTree(record, form);
    }

    // Writes an optional record; an absent one as a record with its defaults (see AbsentRecord).
    template <SavedRecord R> static Json Write(const std::optional<R>& record, JsonForm form) {
        return ToTree(record ? *record : AbsentRecord<R>(), form);
    }

    // Writes an optional record whose null reads as absent, as any optional record.
    template <class Optional> static Json Write(const AbsentWhenNull<Optional>& field, JsonForm form) {
        return Write(field.value, form);
    }

    // Writes a list of records as an array (never null).
    template <SavedRecord R> static Json Write(const std::vector<R>& list, JsonForm form) {
        Json array = Json::array();
        for (const R& record : list) {
            array.push_back(ToTree(record, form));
        }
        return array;
    }

    // Writes fixed sockets as an array of N records, an empty socket as a record with its defaults.
    template <SavedRecord R, std::size_t N>
    static Json Write(const std::array<std::optional<R>, N>& sockets, JsonForm form) {
        Json array = Json::array();
        for (const std::optional<R>& socket : sockets) {
            array.push_back(Write(socket, form));
        }
        return array;
    }

    // Writes an enumeration as its integer value.
    template <class E> static Json Write(const EnumField<E>& field, JsonForm /*form*/) {
        return static_cast<std::int32_t>(field.value);
    }

    // What a save writes for an absent record: a record with its defaults, one instance per type, so its
    // secure values keep their words and the same state always gives the same text.
    template <SavedRecord R> static const R& AbsentRecord() {
        static const R record;
        return record;
    }

    // The nearest value a save can hold: NaN becomes 0 and an infinity the largest float of its sign.
    static float Finite(float value);

    // The value under the key, or null when the object has no such key.
    static const Json* Find(const Json& j, const char* key);
    // Throws unless the value is an array; `key` names the field in the message.
    static void RequireArray(const Json& value, const char* key);
    // Throws unless 0 <= number < count; `key` names the field in the message.
    static void RequireEnumValue(const char* key, std::int32_t number, std::int32_t count);
};

} // namespace Brannok
