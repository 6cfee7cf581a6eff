/*
 * Reads typed fields out of one JSON object and records each mismatch as a problem with its file
 * and JSON pointer, then carries on with a usable fallback value. Required reads go through
 * Field(), optional ones through Present() first, and both note the key as read;
 * RejectUnknownKeys() compares against those notes, so it belongs after the reads. A reader whose
 * node is missing or not an object is broken: its reads return fallbacks without further problems,
 * so one mistake is reported once. Readers point at the JSON and the problem list, and both must
 * outlive them.
 */
#include "platform/engine/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {

namespace {

// A static null gives broken readers a node address that stays valid however long they are kept.
const nlohmann::json& NullJson() {
    static const nlohmann::json null;
    return null;
}

// Describes a value for a problem text: strings in quotes, other simple values as JSON, and arrays
// or objects by type name only, so a large subtree is not copied into the message.
std::string Found(const nlohmann::json& value) {
    if (value.is_string()) {
        return "\"" + value.get<std::string>() + "\"";
    }
    if (value.is_primitive()) {
        return value.dump();
    }
    return std::string("a ") + value.type_name();
}

// Words the allowed range, treating the type's extreme values as no limit. For int, 1 and 10 give
// " from 1 to 10", while 0 and the largest int give " of at least 0". The leading space lets
// callers append it directly.
template <typename T> std::string RangeText(T min, T max) {
    // lowest() is needed because min() of a floating-point type is its smallest positive value,
    // not its most negative.
    const bool noMin = min == std::numeric_limits<T>::lowest();
    const bool noMax = max == std::numeric_limits<T>::max();
    auto text = [](T v) {
        if constexpr (std::is_floating_point_v<T>) {
            char buffer[32];
            // Writes the shortest text that reads back as the same value, so 0.1f appears as 0.1.
            // No terminator is written, hence the end pointer.
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
            return std::string(buffer, end);
        } else {
            return std::to_string(v);
        }
    };
    if (noMin && noMax) {
        return "";
    }
    if (noMax) {
        return " of at least " + text(min);
    }
    if (noMin) {
        return " of at most " + text(max);
    }
    return " from " + text(min) + " to " + text(max);
}

} // namespace

JsonReader::JsonReader(const ContentAsset& asset, std::vector<ContentProblem>& problems)
    : JsonReader(asset.json, asset.path, "", problems) {}

JsonReader::JsonReader(const nlohmann::json& node, std::string file, std::string pointer,
                       std::vector<ContentProblem>& problems)
    : _node(&node), _file(std::move(file)), _pointer(std::move(pointer)), _problems(&problems) {
    // The problem is recorded on the node itself, under an empty key, before the reader goes
    // silent.
    if (!node.is_object()) {
        Fail("", "expected an object, found " + Found(node));
        _broken = true;
    }
}

// True for a key holding null as well, and does not mark the key as read.
bool JsonReader::Has(std::string_view key) const {
    return !_broken && _node->find(std::string(key)) != _node->end();
}

bool JsonReader::Present(std::string_view key) {
    if (_broken) {
        return false;
    }
    // Noted even when the key is absent or null, so an optional field set to null is not reported
    // as unknown later.
    _readKeys.emplace(key);
    const auto it = _node->find(std::string(key));
    return it != _node->end() && !it->is_null();
}

// An empty key stands for the object itself. Under "/items/0", the key "name" gives
// "/items/0/name".
std::string JsonReader::Pointer(std::string_view key) const {
    return key.empty() ? _pointer : _pointer + "/" + JsonPointerToken(key);
}

void JsonReader::Fail(std::string_view key, std::string expectation) {
    _problems->push_back({_file, Pointer(key), std::move(expectation)});
}

void JsonReader::FailElement(std::string_view key, std::size_t index, std::string expectation) {
    _problems->push_back({_file, Pointer(key) + "/" + std::to_string(index), std::move(expectation)});
}

// Returns the value, or null when the caller should use its fallback; a missing required field is
// already recorded by then. A JSON null is returned as a value, so a required field set to null
// fails the caller's type check.
const nlohmann::json* JsonReader::Field(std::string_view key, bool required) {
    if (_broken) {
        return nullptr;
    }
    _readKeys.emplace(key);
    const auto it = _node->find(std::string(key));
    if (it == _node->end()) {
        if (required) {
            Fail(key, "missing required field");
        }
        return nullptr;
    }
    return &*it;
}

// Makes the reader handed out for a missing child object, so callers can go on reading its fields
// without checking.
JsonReader JsonReader::Broken() const {
    JsonReader reader(*this);
    reader._node = &NullJson();
    reader._broken = true;
    reader._readKeys.clear();
    return reader;
}

std::string JsonReader::String(std::string_view key, bool allowEmpty) {
    const auto* value = Field(key, true);
    if (!value) {
        return {};
    }
    if (!value->is_string()) {
        Fail(key, "expected a string, found " + Found(*value));
        return {};
    }
    auto text = value->get<std::string>();
    if (text.empty() && !allowEmpty) {
        // Recorded as a problem, but the empty text is still returned.
        Fail(key, "expected a non-empty string");
    }
    return text;
}

std::string JsonReader::OptionalString(std::string_view key, std::string fallback) {
    if (!Present(key)) {
        return fallback;
    }
    // A value of the wrong type is reported and yields an empty string, not the fallback.
    return String(key, true);
}

int JsonReader::Int(std::string_view key, int min, int max) {
    const auto* value = Field(key, true);
    if (!value) {
        // The fallback is zero or the bound nearest to it, so callers get a value in range even
        // after a failure: 1 to 10 gives 1. Needs min to be no greater than max.
        return std::clamp(0, min, max);
    }
    // A number written with a decimal point, such as 3.0, is stored as floating point and rejected
    // here.
    if (!value->is_number_integer()) {
        Fail(key, "expected a whole number" + RangeText(min, max) + ", found " + Found(*value));
        return std::clamp(0, min, max);
    }
    // Read wider than int so that 3000000000 is compared with the limits before it is narrowed.
    const auto number = value->get<std::int64_t>();
    if (number < min || number > max) {
        Fail(key, "expected a whole number" + RangeText(min, max) + ", found " + Found(*value));
        return std::clamp(0, min, max);
    }
    return static_cast<int>(number);
}

int JsonReader::OptionalInt(std::string_view key, int fallback, int min, int max) {
    if (!Present(key)) {
        return fallback;
    }
    return Int(key, min, max);
}

float JsonReader::Float(std::string_view key, float min, float max) {
    const auto* value = Field(key, true);
    if (!value) {
        return std::clamp(0.0f, min, max);
    }
    // Whole numbers are accepted too, so 3 reads as 3.0.
    if (!value->is_number()) {
        Fail(key, "expected a number" + RangeText(min, max) + ", found " + Found(*value));
        return std::clamp(0.0f, min, max);
    }
    const auto number = value->get<double>();
    // Checked as a double, before narrowing to float. NaN would pass both comparisons, so it needs
    // the separate finite test.
    if (!std::isfinite(number) || number < min || number > max) {
        Fail(key, "expected a number" + RangeText(min, max) + ", found " + Found(*value));
        return std::clamp(0.0f, min, max);
    }
    return static_cast<float>(number);
}

float JsonReader::OptionalFloat(std::string_view key, float fallback, float min, float max) {
    if (!Present(key)) {
        return fallback;
    }
    return Float(key, min, max);
}

bool JsonReader::Bool(std::string_view key) {
    const auto* value = Field(key, true);
    if (!value) {
        return false;
    }
    // Only JSON booleans count; 0, 1 and "true" are reported.
    if (!value->is_boolean()) {
        Fail(key, "expected true or false, found " + Found(*value));
        return false;
    }
    return value->get<bool>();
}

bool JsonReader::OptionalBool(std::string_view key, bool fallback) {
    if (!Present(key)) {
        return fallback;
    }
    return Bool(key);
}

Color JsonReader::ColorHex(std::string_view key) {
    const auto* value = Field(key, true);
    Color color;
    if (!value) {
        return color;
    }
    // The type is tested first because get<std::string>() throws on a value that is not a string.
    if (!value->is_string() || !Color::FromHex(value->get<std::string>().c_str(), color)) {
        Fail(key, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found " + Found(*value));
    }
    return color;
}

// Returns the position of the text in names, matched exactly including case. A missing or
// unmatched value gives 0, the same result as the first name, so only the problem list tells them
// apart.
int JsonReader::EnumIndex(std::string_view key, std::span<const std::string_view> names) {
    const auto* value = Field(key, true);
    if (!value) {
        return 0;
    }
    if (value->is_string()) {
        const auto text = value->get<std::string>();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == text) {
                return static_cast<int>(i);
            }
        }
    }
    std::string list;
    for (const auto& name : names) {
        list += (list.empty() ? "" : ", ") + std::string(name);
    }
    Fail(key, "expected one of " + list + ", found " + Found(*value));
    return 0;
}

std::vector<std::string> JsonReader::StringArray(std::string_view key, std::size_t minSize) {
    const auto* value = Field(key, true);
    std::vector<std::string> strings;
    if (!value) {
        return strings;
    }
    if (!value->is_array()) {
        Fail(key, "expected an array of strings, found " + Found(*value));
        return strings;
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
        const auto& element = (*value)[i];
        if (!element.is_string()) {
            FailElement(key, i, "expected a string, found " + Found(element));
            // Bad elements are left out, so later strings move up and their positions can differ
            // from those in the file.
            continue;
        }
        strings.push_back(element.get<std::string>());
    }
    // Counts the elements in the file, not those accepted: [1, "a"] with a minimum of 2 reports
    // only the bad element and returns one string.
    if (value->size() < minSize) {
        Fail(key, "expected at least " + std::to_string(minSize) + " elements, found " +
                      std::to_string(value->size()));
    }
    return strings;
}

JsonReader JsonReader::Object(std::string_view key) {
    const auto* value = Field(key, true);
    if (!value) {
        return Broken();
    }
    // The constructor reports a value that is not an object. The child notes its own read keys, so
    // unknown fields inside it need their own RejectUnknownKeys() call.
    return JsonReader(*value, _file, Pointer(key), *_problems);
}

std::vector<JsonReader> JsonReader::Array(std::string_view key, std::size_t minSize) {
    const auto* value = Field(key, true);
    std::vector<JsonReader> readers;
    if (!value) {
        return readers;
    }
    if (!value->is_array()) {
        Fail(key, "expected an array, found " + Found(*value));
        return readers;
    }
    // A short array is reported, yet the elements it has are still returned for reading.
    if (value->size() < minSize) {
        Fail(key, "expected at least " + std::to_string(minSize) + " elements, found " +
                      std::to_string(value->size()));
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
        // An element that is not an object becomes a broken reader instead of being dropped, so
        // positions match the file. The third element of "/waves" reports under "/waves/2".
        readers.emplace_back((*value)[i], _file, Pointer(key) + "/" + std::to_string(i), *_problems);
    }
    return readers;
}

std::vector<JsonReader> JsonReader::OptionalArray(std::string_view key) {
    // Absent and null both give an empty list without a problem.
    if (!Present(key)) {
        return {};
    }
    return Array(key);
}

// Call it after the last read: a key not asked for by then, including one tested only with Has(),
// is reported as unknown.
void JsonReader::RejectUnknownKeys() {
    if (_broken) {
        return;
    }
    for (const auto& item : _node->items()) {
        if (_readKeys.find(item.key()) == _readKeys.end()) {
            Fail(item.key(), "unknown field (misspelt?)");
        }
    }
}

} // namespace Engine
