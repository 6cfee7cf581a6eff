#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/secure/SecureJson.h"

namespace Toolkit {

// A 32-bit signed integer kept scrambled in memory under a random per-instance key, with a keyed check
// word that exposes a change made behind its back (reported to TamperDetection on the next read). It
// behaves like a plain int32_t: arithmetic wraps in two's complement, shift counts are taken modulo
// 32, INT32_MIN / -1 wraps to INT32_MIN, and division or remainder by zero throws std::domain_error.
class SecureInt {
public:
    // Holds zero.
    SecureInt();
    // Holds the value under a fresh key; implicit so a SecureInt takes any int.
    SecureInt(std::int32_t value);
    // Copies the value under a new key, so two copies never share their scrambled form.
    SecureInt(const SecureInt& other);
    // Takes over the other's scrambled form unchanged (saved keys survive a load).
    SecureInt(SecureInt&& other) noexcept = default;
    // Copies the value under a new key.
    SecureInt& operator=(const SecureInt& other);
    // Takes over the other's scrambled form unchanged.
    SecureInt& operator=(SecureInt&& other) noexcept = default;
    // Stores a new plain value under a new key.
    SecureInt& operator=(std::int32_t value);
    ~SecureInt() = default;

    // The plain value; implicit so the type reads like an int everywhere.
    operator std::int32_t() const { return Value(); }
    // The plain value, checked against tampering.
    std::int32_t Value() const;

    SecureInt& operator+=(std::int32_t rhs);
    SecureInt& operator-=(std::int32_t rhs);
    SecureInt& operator*=(std::int32_t rhs);
    SecureInt& operator/=(std::int32_t rhs);
    SecureInt& operator%=(std::int32_t rhs);
    SecureInt& operator&=(std::int32_t rhs);
    SecureInt& operator|=(std::int32_t rhs);
    SecureInt& operator^=(std::int32_t rhs);
    SecureInt& operator<<=(std::int32_t count);
    SecureInt& operator>>=(std::int32_t count);
    SecureInt& operator++();
    std::int32_t operator++(int);
    SecureInt& operator--();
    std::int32_t operator--(int);

    // The saved form {"hidden", "key", "check"}; FromJson reads it back to the same value and words.
    template <typename Json = nlohmann::ordered_json> Json ToJson() const {
        return SecureJson::Write<Json>(Words());
    }
    // Reads a saved form; throws std::invalid_argument when malformed or when the check word does not
    // match the hidden value (a damaged copy fails to load; it is not a detection).
    template <typename Json> static SecureInt FromJson(const Json& j) {
        return SecureInt(SecureJson::Read(j, "SecureInt"));
    }

    // Flips a bit of the hidden word as a memory editor would; only tests call this.
    void Corrupt_ForTests() { _hidden ^= 0x10u; }

private:
    explicit SecureInt(const SecureJson::Words& words);
    SecureJson::Words Words() const;
    void Seal(std::uint32_t plain);
    std::uint32_t Plain() const;

    mutable std::uint32_t _hidden = 0;
    mutable std::uint32_t _key = 0;
    mutable std::uint32_t _check = 0;
};

// Writes the saved form, so records can say j["Money"] = state.Money.
template <typename Json> void to_json(Json& j, const SecureInt& value) {
    j = value.template ToJson<Json>();
}
// Reads the saved form; throws std::invalid_argument when malformed.
template <typename Json> void from_json(const Json& j, SecureInt& value) {
    value = SecureInt::FromJson(j);
}

} // namespace Toolkit
