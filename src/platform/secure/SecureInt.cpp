/*
 * Keeps a 32-bit integer as a hidden word, its key and a check word, and gives it the operators of
 * a plain int. Each compound operator unseals the value through Plain, calculates, and reseals the
 * result through Seal under a new key. Most of the arithmetic runs on unsigned bits, because
 * signed overflow is undefined in C++ while unsigned overflow wraps.
 */
#include "platform/secure/SecureInt.h"

#include <stdexcept>

#include "platform/secure/SecureCipher.h"
#include "platform/secure/TamperDetection.h"

namespace Toolkit {
namespace {

std::int32_t ToSigned(std::uint32_t bits) {
    return static_cast<std::int32_t>(bits);
}
std::uint32_t ToBits(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}

void RequireNonZero(std::int32_t divisor) {
    if (divisor == 0) {
        throw std::domain_error("SecureInt: division by zero");
    }
}

} // namespace

SecureInt::SecureInt() : SecureInt(0) {}

SecureInt::SecureInt(std::int32_t value) {
    Seal(ToBits(value));
}

SecureInt::SecureInt(const SecureInt& other) {
    Seal(other.Plain());
}

// Takes the words unchecked and keeps their key; SecureJson::Read has verified them before
// FromJson calls this.
SecureInt::SecureInt(const SecureJson::Words& words) : _hidden(words[0]), _key(words[1]), _check(words[2]) {}

SecureInt& SecureInt::operator=(const SecureInt& other) {
    Seal(other.Plain());
    return *this;
}

SecureInt& SecureInt::operator=(std::int32_t value) {
    Seal(ToBits(value));
    return *this;
}

std::int32_t SecureInt::Value() const {
    return ToSigned(Plain());
}

SecureInt& SecureInt::operator+=(std::int32_t rhs) {
    // Wraps like two's complement: 0x7FFFFFFF + 1 gives 0x80000000, which ToSigned reads as
    // INT32_MIN.
    Seal(Plain() + ToBits(rhs));
    return *this;
}

SecureInt& SecureInt::operator-=(std::int32_t rhs) {
    Seal(Plain() - ToBits(rhs));
    return *this;
}

SecureInt& SecureInt::operator*=(std::int32_t rhs) {
    Seal(Plain() * ToBits(rhs));
    return *this;
}

SecureInt& SecureInt::operator/=(std::int32_t rhs) {
    // Tested before anything is resealed, so a throw leaves the stored value as it was.
    RequireNonZero(rhs);
    const std::int32_t value = Value();
    // INT32_MIN / -1 overflows; negating in unsigned arithmetic gives the wrapped result.
    Seal(rhs == -1 ? 0u - ToBits(value) : ToBits(value / rhs));
    return *this;
}

SecureInt& SecureInt::operator%=(std::int32_t rhs) {
    RequireNonZero(rhs);
    const std::int32_t value = Value();
    // INT32_MIN % -1 is undefined in C++, and a remainder by -1 is 0 for every value, so the
    // division is skipped.
    Seal(rhs == -1 ? 0u : ToBits(value % rhs));
    return *this;
}

SecureInt& SecureInt::operator&=(std::int32_t rhs) {
    Seal(Plain() & ToBits(rhs));
    return *this;
}

SecureInt& SecureInt::operator|=(std::int32_t rhs) {
    Seal(Plain() | ToBits(rhs));
    return *this;
}

SecureInt& SecureInt::operator^=(std::int32_t rhs) {
    Seal(Plain() ^ ToBits(rhs));
    return *this;
}

SecureInt& SecureInt::operator<<=(std::int32_t count) {
    // Shifting by 32 or more is undefined, so only the low five bits of the count are used: 33
    // shifts by 1, and -1 shifts by 31.
    Seal(Plain() << (ToBits(count) & 31u));
    return *this;
}

SecureInt& SecureInt::operator>>=(std::int32_t count) {
    // Right shift of a negative int is arithmetic in C++20, as for a plain int.
    Seal(ToBits(Value() >> (ToBits(count) & 31u)));
    return *this;
}

SecureInt& SecureInt::operator++() {
    return *this += 1;
}

std::int32_t SecureInt::operator++(int) {
    const std::int32_t old = Value();
    *this += 1;
    return old;
}

SecureInt& SecureInt::operator--() {
    return *this -= 1;
}

std::int32_t SecureInt::operator--(int) {
    const std::int32_t old = Value();
    *this -= 1;
    return old;
}

SecureJson::Words SecureInt::Words() const {
    // Run for its check: a mismatch is reported and _check refreshed before the three words are
    // copied out.
    Plain();
    return {_hidden, _key, _check};
}

void SecureInt::Seal(std::uint32_t plain) {
    _key = SecureCipher::NewKey();
    _hidden = plain ^ _key;
    _check = SecureCipher::Check(plain, _key);
}

std::uint32_t SecureInt::Plain() const {
    const std::uint32_t plain = _hidden ^ _key;
    if (SecureCipher::Check(plain, _key) != _check) {
        // Report once, then accept the changed value so every later read does not report again.
        _check = SecureCipher::Check(plain, _key);
        TamperDetection::Report();
    }
    return plain;
}

} // namespace Toolkit
