#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/secure/SecureJson.h"

namespace Toolkit {

// A 32-bit float kept scrambled in memory (its bit pattern XOR a random per-instance key) with a keyed
// check word that exposes a change made behind its back (reported to TamperDetection on the next read).
// It behaves like a plain float; the saved form keeps every bit, so -0.0, infinities and NaN payloads
// read back identical.
class SecureFloat {
public:
    // Holds +0.0.
    SecureFloat();
    // Holds the value under a fresh key; implicit so a SecureFloat takes any float.
    SecureFloat(float value);
    // Copies the value under a new key.
    SecureFloat(const SecureFloat& other);
    // Takes over the other's scrambled form unchanged (saved keys survive a load).
    SecureFloat(SecureFloat&& other) noexcept = default;
    // Copies the value under a new key.
    SecureFloat& operator=(const SecureFloat& other);
    // Takes over the other's scrambled form unchanged.
    SecureFloat& operator=(SecureFloat&& other) noexcept = default;
    // Stores a new plain value under a new key.
    SecureFloat& operator=(float value);
    ~SecureFloat() = default;

    // The plain value; implicit so the type reads like a float everywhere.
    operator float() const { return Value(); }
    // The plain value, checked against tampering.
    float Value() const;

    SecureFloat& operator+=(float rhs);
    SecureFloat& operator-=(float rhs);
    SecureFloat& operator*=(float rhs);
    SecureFloat& operator/=(float rhs);
    SecureFloat& operator++();
    float operator++(int);
    SecureFloat& operator--();
    float operator--(int);

    // The saved form {"hidden", "key", "check"}; FromJson reads it back to the same bits and words.
    template <typename Json = nlohmann::ordered_json> Json ToJson() const {
        return SecureJson::Write<Json>(Words());
    }
    // Reads a saved form; throws std::invalid_argument when malformed or when the check word does not
    // match the hidden value (a damaged copy fails to load; it is not a detection).
    template <typename Json> static SecureFloat FromJson(const Json& j) {
        return SecureFloat(SecureJson::Read(j, "SecureFloat"));
    }

    // Flips a bit of the hidden word as a memory editor would; only tests call this.
    void Corrupt_ForTests() { _hidden ^= 0x400000u; }

private:
    explicit SecureFloat(const SecureJson::Words& words);
    SecureJson::Words Words() const;
    void Seal(float plain);
    float Plain() const;

    mutable std::uint32_t _hidden = 0;
    mutable std::uint32_t _key = 0;
    mutable std::uint32_t _check = 0;
};

// Writes the saved form, so records can say j["Damage"] = state.Damage.
template <typename Json> void to_json(Json& j, const SecureFloat& value) {
    j = value.template ToJson<Json>();
}
// Reads the saved form; throws std::invalid_argument when malformed.
template <typename Json> void from_json(const Json& j, SecureFloat& value) {
    value = SecureFloat::FromJson(j);
}

} // namespace Toolkit
