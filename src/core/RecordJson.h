#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/secure/SecureBool.h"
#include "platform/secure/SecureFloat.h"
#include "platform/secure/SecureInt.h"

namespace Brannok {

// The JSON type of the saved state: an ordered object keeps the declared field order.
using Json = nlohmann::ordered_json;

// How records write themselves: the saved form (secure values in the toolkit's scrambled form) or a
// plain view for people and scripts (secure values as the numbers the game sees).
enum class JsonForm { Saved, Plain };

// Reads and writes the fields of saved records. Reading sets a field only when its key is present, so
// missing keys keep the constructor defaults and unknown keys are ignored; a value of the wrong type
// throws std::invalid_argument naming the key, which makes the whole text unreadable as a state.
class RecordJson {
public:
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
    template <class R> static void ReadRecord(const Json& j, const char* key, R& out) {
        if (const Json* value = Find(j, key)) {
            out = value->is_null() ? R() : R::FromJson(*value);
        }
    }

    // Reads a list of records; null reads as an empty list, a null element as a default record.
    template <class R> static void ReadList(const Json& j, const char* key, std::vector<R>& out) {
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
            out.push_back(element.is_null() ? R() : R::FromJson(element));
        }
    }

    // Writes a list of records as an array (never null).
    template <class R> static Json WriteList(const std::vector<R>& list, JsonForm form) {
        Json array = Json::array();
        for (const R& record : list) {
            array.push_back(record.ToJson(form));
        }
        return array;
    }

    // Writes a list of strings as an array (never null).
    static Json WriteList(const std::vector<std::string>& list, JsonForm form);
    // Writes a tamper-resistant integer in the chosen form.
    static Json Write(const Toolkit::SecureInt& value, JsonForm form);
    // Writes a tamper-resistant float in the chosen form, made finite first (see Finite).
    static Json Write(const Toolkit::SecureFloat& value, JsonForm form);
    // Writes a float as a number that reads back: made finite first (see Finite), never null.
    static Json Write(float value);

    // The nearest value a save can hold: NaN becomes 0 and an infinity the largest float of its sign.
    static float Finite(float value);
    // Replaces every non-finite number in the tree by the finite form of a float (saved records hold
    // only int32 and float numbers), so the text never holds a null where a number was.
    static void MakeNumbersFinite(Json& tree);

    // The value under the key, or null when the object has no such key.
    static const Json* Find(const Json& j, const char* key);
    // Throws unless the value is an array; `key` names the field in the message.
    static void RequireArray(const Json& value, const char* key);
};

} // namespace Brannok
