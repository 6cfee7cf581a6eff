#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/secure/SecureJson.h"

namespace Toolkit {

// A bool kept scrambled in memory under a random per-instance key, with a keyed check word that
// exposes a change made behind its back (reported to TamperDetection on the next read).
class SecureBool {
public:
    // Holds false.
    SecureBool();
    // Holds the value under a fresh key; implicit so a SecureBool takes any bool.
    SecureBool(bool value);
    // Copies the value under a new key.
    SecureBool(const SecureBool& other);
    // Takes over the other's scrambled form unchanged (saved keys survive a load).
    SecureBool(SecureBool&& other) noexcept = default;
    // Copies the value under a new key.
    SecureBool& operator=(const SecureBool& other);
    // Takes over the other's scrambled form unchanged.
    SecureBool& operator=(SecureBool&& other) noexcept = default;
    // Stores a new plain value under a new key.
    SecureBool& operator=(bool value);
    ~SecureBool() = default;

    // The plain value; implicit so the type reads like a bool everywhere.
    operator bool() const { return Value(); }
    // The plain value, checked against tampering.
    bool Value() const;

    SecureBool& operator&=(bool rhs);
    SecureBool& operator|=(bool rhs);
    SecureBool& operator^=(bool rhs);

    // The saved form {"hidden", "key", "check"}; FromJson reads it back to the same value and words.
    template <typename Json = nlohmann::ordered_json> Json ToJson() const {
        return SecureJson::Write<Json>(Words());
    }
    // Reads a saved form; throws std::invalid_argument when malformed or when the check word does not
    // match the hidden value (a damaged copy fails to load; it is not a detection).
    template <typename Json> static SecureBool FromJson(const Json& j) {
        return SecureBool(SecureJson::Read(j, "SecureBool", 1u));
    }

    // Flips the value bit of the hidden word as a memory editor would; only tests call this.
    void Corrupt_ForTests() { _hidden ^= 1u; }

private:
    explicit SecureBool(const SecureJson::Words& words);
    SecureJson::Words Words() const;
    void Seal(bool plain);
    bool Plain() const;

    mutable std::uint32_t _hidden = 0;
    mutable std::uint32_t _key = 0;
    mutable std::uint32_t _check = 0;
};

// Writes the saved form, so records can say j["IsOn"] = state.IsOn.
template <typename Json> void to_json(Json& j, const SecureBool& value) {
    j = value.template ToJson<Json>();
}
// Reads the saved form; throws std::invalid_argument when malformed.
template <typename Json> void from_json(const Json& j, SecureBool& value) {
    value = SecureBool::FromJson(j);
}

} // namespace Toolkit
