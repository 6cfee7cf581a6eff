/*
 * Keeps a float as three words: its bits XORed with a key, that key, and a check word computed
 * from both. Assignments and arithmetic go through Seal, which draws a new key and rewrites all
 * three words together. Reads go through Plain, which recomputes the check word and reports a
 * mismatch.
 */
#include "platform/secure/SecureFloat.h"

#include <bit>

#include "platform/secure/SecureCipher.h"
#include "platform/secure/TamperDetection.h"

namespace Toolkit {

SecureFloat::SecureFloat() : SecureFloat(0.0f) {}

SecureFloat::SecureFloat(float value) {
    Seal(value);
}

SecureFloat::SecureFloat(const SecureFloat& other) {
    Seal(other.Plain());
}

// Adopts the words as they are, with no new key and no check; FromJson passes in words that
// SecureJson::Read has already verified.
SecureFloat::SecureFloat(const SecureJson::Words& words)
    : _hidden(words[0]), _key(words[1]), _check(words[2]) {}

SecureFloat& SecureFloat::operator=(const SecureFloat& other) {
    Seal(other.Plain());
    return *this;
}

SecureFloat& SecureFloat::operator=(float value) {
    Seal(value);
    return *this;
}

float SecureFloat::Value() const {
    return Plain();
}

SecureFloat& SecureFloat::operator+=(float rhs) {
    Seal(Plain() + rhs);
    return *this;
}

SecureFloat& SecureFloat::operator-=(float rhs) {
    Seal(Plain() - rhs);
    return *this;
}

SecureFloat& SecureFloat::operator*=(float rhs) {
    Seal(Plain() * rhs);
    return *this;
}

SecureFloat& SecureFloat::operator/=(float rhs) {
    Seal(Plain() / rhs);
    return *this;
}

SecureFloat& SecureFloat::operator++() {
    return *this += 1.0f;
}

float SecureFloat::operator++(int) {
    const float old = Plain();
    *this += 1.0f;
    return old;
}

SecureFloat& SecureFloat::operator--() {
    return *this -= 1.0f;
}

float SecureFloat::operator--(int) {
    const float old = Plain();
    *this -= 1.0f;
    return old;
}

SecureJson::Words SecureFloat::Words() const {
    // Called for its side effect: after a mismatch it refreshes _check, so the saved words agree
    // and can be loaded again.
    Plain();
    return {_hidden, _key, _check};
}

void SecureFloat::Seal(float plain) {
    // Works on the bit pattern, not a converted number: 1.0f becomes 0x3F800000.
    const auto bits = std::bit_cast<std::uint32_t>(plain);
    _key = SecureCipher::NewKey();
    _hidden = bits ^ _key;
    _check = SecureCipher::Check(bits, _key);
}

float SecureFloat::Plain() const {
    const std::uint32_t bits = _hidden ^ _key;
    if (SecureCipher::Check(bits, _key) != _check) {
        // Report once, then accept the changed value so every later read does not report again.
        _check = SecureCipher::Check(bits, _key);
        TamperDetection::Report();
    }
    return std::bit_cast<float>(bits);
}

} // namespace Toolkit
