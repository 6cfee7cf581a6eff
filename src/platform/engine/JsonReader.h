#pragma once

#include <limits>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/ContentAsset.h"
#include "platform/engine/ContentProblem.h"
#include "platform/engine/Math.h"

namespace Engine {

// Reads typed fields of one JSON object of a content file. A missing or wrong field records a problem
// (file, JSON pointer, expectation) and yields a default, so one pass reports every problem of a file.
class JsonReader {
public:
    // Reads the top-level object of an asset; a non-object document records a problem.
    JsonReader(const ContentAsset& asset, std::vector<ContentProblem>& problems);
    // Reads the object found at pointer inside file.
    JsonReader(const nlohmann::json& node, std::string file, std::string pointer,
               std::vector<ContentProblem>& problems);

    // True when the object has the key (whatever its value).
    bool Has(std::string_view key) const;
    // True when the key holds a value other than null; the key counts as read either way.
    bool Present(std::string_view key);
    // A required string; empty strings are refused unless allowEmpty.
    std::string String(std::string_view key, bool allowEmpty = false);
    // An optional string, fallback when absent or null.
    std::string OptionalString(std::string_view key, std::string fallback);
    // A required integer within [min, max].
    int Int(std::string_view key, int min = std::numeric_limits<int>::min(),
            int max = std::numeric_limits<int>::max());
    // An optional integer within [min, max], fallback when absent or null.
    int OptionalInt(std::string_view key, int fallback, int min = std::numeric_limits<int>::min(),
                    int max = std::numeric_limits<int>::max());
    // A required number within [min, max].
    float Float(std::string_view key, float min = std::numeric_limits<float>::lowest(),
                float max = std::numeric_limits<float>::max());
    // An optional number within [min, max], fallback when absent or null.
    float OptionalFloat(std::string_view key, float fallback,
                        float min = std::numeric_limits<float>::lowest(),
                        float max = std::numeric_limits<float>::max());
    // A required true/false.
    bool Bool(std::string_view key);
    // An optional true/false, fallback when absent or null.
    bool OptionalBool(std::string_view key, bool fallback);
    // A required colour written "#RRGGBB" or "#RRGGBBAA".
    Color ColorHex(std::string_view key);
    // A required name out of names; returns its index (0 after a problem).
    int EnumIndex(std::string_view key, std::span<const std::string_view> names);
    // A required array of strings with at least minSize elements.
    std::vector<std::string> StringArray(std::string_view key, std::size_t minSize = 0);
    // A required nested object.
    JsonReader Object(std::string_view key);
    // A required array of objects with at least minSize elements, one reader per element.
    std::vector<JsonReader> Array(std::string_view key, std::size_t minSize = 0);
    // An optional array of objects (empty when absent or null).
    std::vector<JsonReader> OptionalArray(std::string_view key);
    // Records a problem at a field of this object (key "" for the object itself).
    void Fail(std::string_view key, std::string expectation);
    // Records a problem at element index of the array field key.
    void FailElement(std::string_view key, std::size_t index, std::string expectation);
    // Records a problem for every key of the object that no read asked for (catches misspelt names).
    void RejectUnknownKeys();

    // The JSON pointer of a field of this object.
    std::string Pointer(std::string_view key) const;
    // The file this object comes from.
    const std::string& File() const { return _file; }
    // The raw JSON of this object.
    const nlohmann::json& Node() const { return *_node; }
    // Problems recorded so far across all readers sharing the list.
    const std::vector<ContentProblem>& Problems() const { return *_problems; }

private:
    const nlohmann::json* Field(std::string_view key, bool required);
    JsonReader Broken() const;

    const nlohmann::json* _node;
    std::string _file;
    std::string _pointer;
    std::vector<ContentProblem>* _problems;
    std::set<std::string, std::less<>> _readKeys;
    bool _broken = false;
};

} // namespace Engine
