#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

// Plain persistent preferences in one JSON file (device settings such as the language). Values live in
// memory until Save, which writes atomically. A file that cannot be read is logged, treated as empty,
// and kept: the first successful Save first copies it to `<file>.corrupt`.
class Prefs {
public:
    // Opens the preferences file; a missing file is an empty store.
    explicit Prefs(std::filesystem::path file);

    // The string under the key, or the fallback when absent or not a string.
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    // Stores a string.
    void SetString(const std::string& key, const std::string& value);
    // The integer under the key, or the fallback when absent or not an integer.
    std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const;
    // Stores an integer.
    void SetInt(const std::string& key, std::int32_t value);
    // The float under the key, or the fallback when absent or not a number.
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    // Stores a float.
    void SetFloat(const std::string& key, float value);
    // True when the key holds a value.
    bool HasKey(const std::string& key) const;
    // Removes the key.
    void DeleteKey(const std::string& key);
    // Writes the file (creating its directory); false (logged, old file untouched) when writing fails.
    bool Save();

    // True when the file found at start-up could not be parsed (it is kept until a Save succeeds).
    bool LoadFailed() const { return _loadFailed; }

private:
    void Load();

    std::filesystem::path _file;
    nlohmann::json _values = nlohmann::json::object();
    bool _loadFailed = false;
};

} // namespace Engine
