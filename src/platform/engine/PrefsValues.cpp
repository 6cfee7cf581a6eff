/*
 * Reads and writes typed values in one in-memory JSON object. Getters check the stored type and
 * range before converting, so an unsuitable value yields the fallback instead of an exception or a
 * wrapped number. Setters replace whatever the key held, even a value of another type.
 */
#include "platform/engine/PrefsValues.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Engine {

std::string PrefsValues::GetString(const std::string& key, const std::string& fallback) const {
    const auto it = _values.find(key);
    return it != _values.end() && it->is_string() ? it->get<std::string>() : fallback;
}

void PrefsValues::SetString(const std::string& key, const std::string& value) {
    // A trial dump makes the JSON library check the UTF-8 before the store is touched, so a
    // refused value leaves the old one in place.
    try {
        (void)nlohmann::json(value).dump();
    } catch (const nlohmann::json::exception&) {
        throw std::invalid_argument(_storeName + ": value for \"" + key + "\" is not valid UTF-8");
    }
    _values[key] = value;
}

std::int32_t PrefsValues::GetInt(const std::string& key, std::int32_t fallback) const {
    const auto it = _values.find(key);
    if (it == _values.end() || !it->is_number_integer()) {
        return fallback;
    }
    // Unsigned values are compared as unsigned, because a huge one read as int64 could wrap into
    // range. For example, 3000000000 exceeds 2147483647 and gives the fallback.
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        return value <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                   ? static_cast<std::int32_t>(value)
                   : fallback;
    }
    const auto value = it->get<std::int64_t>();
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()
               ? static_cast<std::int32_t>(value)
               : fallback;
}

void PrefsValues::SetInt(const std::string& key, std::int32_t value) {
    _values[key] = value;
}

float PrefsValues::GetFloat(const std::string& key, float fallback) const {
    const auto it = _values.find(key);
    // Integers count as numbers too, so a stored 7 reads as 7.0.
    if (it == _values.end() || !it->is_number()) {
        return fallback;
    }
    const double value = it->get<double>();
    // The range is checked as a double, before narrowing; NaN fails the comparison and also gives
    // the fallback.
    return std::fabs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : fallback;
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
