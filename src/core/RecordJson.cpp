/*
 * Reads and writes the single fields that records are made of. Every Read looks up its key and
 * leaves the caller's value alone when it is missing, so defaults fill the gaps; a value of the
 * wrong type or range throws std::invalid_argument naming the key. Writing replaces non-finite
 * floats first, so what is written can be read back. Only the secure number types look at the
 * requested form; other types are written the same way in both.
 */
#include "core/RecordJson.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Brannok {

namespace {

// Never returns, so callers need no return or else after it. The message includes the offending
// value as JSON text.
[[noreturn]] void Mismatch(const char* key, const char* expected, const Json& value) {
    throw std::invalid_argument(std::string("\"") + key + "\": expected " + expected + ", got " +
                                value.dump());
}

} // namespace

void RecordJson::RequireObject(const Json& j, const char* record) {
    if (!j.is_object()) {
        throw std::invalid_argument(std::string(record) + ": expected an object, got " + j.type_name());
    }
}

// The pointer refers into j, so it is valid only while j lives and is not changed.
const Json* RecordJson::Find(const Json& j, const char* key) {
    const auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

void RecordJson::RequireArray(const Json& value, const char* key) {
    if (!value.is_array()) {
        Mismatch(key, "an array", value);
    }
}

void RecordJson::Read(const Json& j, const char* key, bool& out) {
    if (const Json* value = Find(j, key)) {
        if (!value->is_boolean()) {
            Mismatch(key, "true or false", *value);
        }
        out = value->get<bool>();
    }
}

void RecordJson::Read(const Json& j, const char* key, std::int32_t& out) {
    const Json* value = Find(j, key);
    if (value == nullptr) {
        return;
    }
    // Unsigned must be tested first because the integer test also accepts unsigned numbers; read
    // as signed, 18446744073709551615 would turn into -1 and pass the range check.
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            out = static_cast<std::int32_t>(number);
            return;
        }
    } else if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max()) {
            out = static_cast<std::int32_t>(number);
            return;
        }
    }
    // Reached by out-of-range integers as well as other types; 3.0 is refused too, since it is
    // stored as a float.
    Mismatch(key, "a 32-bit integer", *value);
}

void RecordJson::Read(const Json& j, const char* key, float& out) {
    if (const Json* value = Find(j, key)) {
        constexpr double largest = std::numeric_limits<float>::max();
        // Compared as a double because 1e39 would no longer fit once narrowed. The negated <= also
        // refuses NaN, and the type test must come first so that get sees a number.
        if (!value->is_number() || !(std::fabs(value->get<double>()) <= largest)) {
            Mismatch(key, "a number within the float range", *value);
        }
        out = static_cast<float>(value->get<double>());
    }
}

void RecordJson::Read(const Json& j, const char* key, std::string& out) {
    if (const Json* value = Find(j, key)) {
        // A null text counts as empty, unlike a missing key, which keeps the old value.
        if (value->is_null()) {
            out.clear();
            return;
        }
        if (!value->is_string()) {
            Mismatch(key, "a string", *value);
        }
        out = value->get<std::string>();
    }
}

void RecordJson::Read(const Json& j, const char* key, Toolkit::SecureInt& out) {
    if (const Json* value = Find(j, key)) {
        try {
            out = Toolkit::SecureInt::FromJson(*value);
        } catch (const std::invalid_argument& e) {
            // The inner error does not know which field it came from, so it is thrown again with
            // the key in front.
            throw std::invalid_argument(std::string("\"") + key + "\": " + e.what());
        }
    }
}

void RecordJson::Read(const Json& j, const char* key, Toolkit::SecureFloat& out) {
    if (const Json* value = Find(j, key)) {
        try {
            out = Toolkit::SecureFloat::FromJson(*value);
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(std::string("\"") + key + "\": " + e.what());
        }
        // The range can be tested only after decoding, on the plain value.
        if (!std::isfinite(out.Value())) {
            throw std::invalid_argument(std::string("\"") + key + "\": expected a finite number, got " +
                                        std::to_string(out.Value()));
        }
    }
}

void RecordJson::Read(const Json& j, const char* key, std::vector<std::string>& out) {
    const Json* value = Find(j, key);
    if (value == nullptr) {
        return;
    }
    // A key that is present replaces the list instead of adding to it, and null leaves it empty.
    out.clear();
    if (value->is_null()) {
        return;
    }
    RequireArray(*value, key);
    for (const Json& element : *value) {
        if (element.is_null()) {
            // A null element becomes an empty string, so later elements keep their positions.
            out.emplace_back();
        } else if (element.is_string()) {
            out.push_back(element.get<std::string>());
        } else {
            Mismatch(key, "an array of strings", *value);
        }
    }
}

Json RecordJson::Write(bool value, JsonForm /*form*/) {
    return value;
}

Json RecordJson::Write(std::int32_t value, JsonForm /*form*/) {
    return value;
}

Json RecordJson::Write(float value, JsonForm /*form*/) {
    return Finite(value);
}

Json RecordJson::Write(const std::string& value, JsonForm /*form*/) {
    return value;
}

Json RecordJson::Write(const Toolkit::SecureInt& value, JsonForm form) {
    return form == JsonForm::Saved ? value.ToJson<Json>() : Json(value.Value());
}

Json RecordJson::Write(const Toolkit::SecureFloat& value, JsonForm form) {
    const float plain = value.Value();
    if (!std::isfinite(plain)) {
        // Finite returns a finite number, so this call recurses only once.
        return Write(Toolkit::SecureFloat(Finite(plain)), form);
    }
    return form == JsonForm::Saved ? value.ToJson<Json>() : Json(plain);
}

Json RecordJson::Write(const std::vector<std::string>& list, JsonForm /*form*/) {
    Json array = Json::array();
    for (const std::string& text : list) {
        array.push_back(text);
    }
    return array;
}

// JSON has no notation for NaN or infinity. NaN becomes 0, and an infinity becomes the largest
// float with its sign kept.
float RecordJson::Finite(float value) {
    if (std::isnan(value)) {
        return 0.0f;
    }
    constexpr float largest = std::numeric_limits<float>::max();
    return std::isinf(value) ? std::copysign(largest, value) : value;
}

void RecordJson::RequireEnumValue(const char* key, std::int32_t number, std::int32_t count) {
    // With a count of 5 the values 0 to 4 pass and 5 throws; check before casting the number to
    // the enum.
    if (number < 0 || number >= count) {
        throw std::invalid_argument(std::string("\"") + key + "\": expected a value from 0 to " +
                                    std::to_string(count - 1) + ", got " + std::to_string(number));
    }
}

} // namespace Brannok
