/*
 * Typed access to one JSON object in memory. Getters check the stored type first and return the
 * fallback on a mismatch, while setters replace whatever type the key held.
 */
#include "platform/engine/PrefsValues.h"

#include <stdexcept>

namespace Engine {

std::string PrefsValues::GetString(const std::string& key, const std::string& fallback) const {
    const auto it = _values.find(key);
    return it != _values.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void PrefsValues::SetString(const std::string& key, const std::string& value) {
    // The dump is made only for its check: it throws on invalid UTF-8, and doing it before the
    // assignment keeps the old value when the new one is refused.
    try {
        (void)nlohmann::json(value).dump();
    } catch (const nlohmann::json::exception&) {
        throw std::invalid_argument(_storeName + ": value for \"" + key + "\" is not valid UTF-8");
    }
    _values[key] = value;
}

std::int32_t PrefsValues::GetInt(const std::string& key, std::int32_t fallback) const {
    const auto it = _values.find(key);
    return it != _values.end() && it->is_number_integer() ? it->get<std::int32_t>() : fallback;
}

void PrefsValues::SetInt(const std::string& key, std::int32_t value) {
    _values[key] = value;
}

float PrefsValues::GetFloat(const std::string& key, float fallback) const {
    const auto it = _values.find(key);
    // Integers count as numbers here, so a stored 2 reads as 2.0, whereas GetInt answers a stored
    // 2.0 with its fallback.
    return it != _values.end() && it->is_number() ? it->get<float>() : fallback;
}

void PrefsValues::SetFloat(const std::string& key, float value) {
    _values[key] = value;
}

bool PrefsValues::HasKey(const std::string& key) const {
    return _values.contains(key);
}

void PrefsValues::DeleteKey(const std::string& key) {
    _values.erase(key);
}

} // namespace Engine
