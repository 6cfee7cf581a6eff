#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

// The typed key-value pairs of a preferences store, held as one JSON object in memory. The plain and
// the encrypted preferences build on it and differ only in how the object reaches the disk.
class PrefsValues {
public:
    // storeName starts the message of a refused value ("Prefs", "SecurePrefs").
    explicit PrefsValues(std::string storeName) : _storeName(std::move(storeName)) {}

    // The string under the key, or the fallback when absent or not a string.
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    // Stores a string (in memory until saved); throws std::invalid_argument for text that is not valid
    // UTF-8, because such a store could never be written.
    void SetString(const std::string& key, const std::string& value);
    // The integer under the key, or the fallback when absent, not an integer or beyond 32 bits.
    std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const;
    // Stores an integer (in memory until saved).
    void SetInt(const std::string& key, std::int32_t value);
    // The float under the key, or the fallback when absent, not a number or beyond the float range.
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    // Stores a float (in memory until saved).
    void SetFloat(const std::string& key, float value);
    // True when the key holds a value.
    bool HasKey(const std::string& key) const;
    // Removes the key (in memory until saved).
    void DeleteKey(const std::string& key);

protected:
    // Every value, as the JSON object that is saved.
    nlohmann::json _values = nlohmann::json::object();

private:
    std::string _storeName;
};

} // namespace Engine
