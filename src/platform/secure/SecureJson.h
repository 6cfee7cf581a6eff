#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Toolkit {

// Reads and writes the saved form shared by the secure number types: an object
// {"hidden": int, "key": int, "check": int} whose fields are 32-bit words written as signed integers.
class SecureJson {
public:
    // The three words of a saved secure value, in the order hidden, key, check.
    using Words = std::array<std::uint32_t, 3>;

    // Builds the saved object from its three words.
    template <typename Json> static Json Write(const Words& words) {
        Json j = Json::object();
        j["hidden"] = static_cast<std::int32_t>(words[0]);
        j["key"] = static_cast<std::int32_t>(words[1]);
        j["check"] = static_cast<std::int32_t>(words[2]);
        return j;
    }

    // Reads the three words back; throws std::invalid_argument naming the type and the field when the
    // object lacks a field or a field is not a 32-bit integer, and when the check word does not match
    // the hidden value or the value is above maxPlain: a damaged or edited copy is unreadable, never a
    // detection (only a value changed in memory while the game runs is one).
    template <typename Json>
    static Words Read(const Json& j, const char* typeName, std::uint32_t maxPlain = 0xFFFFFFFFu) {
        if (!j.is_object()) {
            throw std::invalid_argument(std::string(typeName) + ": expected an object, got " + j.type_name());
        }
        const Words words{Field(j, typeName, "hidden"), Field(j, typeName, "key"),
                          Field(j, typeName, "check")};
        RequireIntact(words, typeName, maxPlain);
        return words;
    }

private:
    // Throws std::invalid_argument unless the check word matches and the plain value is at most maxPlain.
    static void RequireIntact(const Words& words, const char* typeName, std::uint32_t maxPlain);

    template <typename Json>
    static std::uint32_t Field(const Json& j, const char* typeName, const char* name) {
        const auto it = j.find(name);
        if (it == j.end()) {
            throw std::invalid_argument(std::string(typeName) + ": missing field \"" + name + "\"");
        }
        if (it->is_number_unsigned()) {
            const auto value = it->template get<std::uint64_t>();
            if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                return static_cast<std::uint32_t>(value);
            }
        } else if (it->is_number_integer()) {
            const auto value = it->template get<std::int64_t>();
            if (value >= std::numeric_limits<std::int32_t>::min() &&
                value <= std::numeric_limits<std::int32_t>::max()) {
                return static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
            }
        }
        throw std::invalid_argument(std::string(typeName) + ": field \"" + name +
                                    "\" must be a 32-bit integer, got " + it->dump());
    }
};

} // namespace Toolkit
