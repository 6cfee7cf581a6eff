/*
 * Holds a bool as a masked word with its key and a check word. Assignments and operators go
 * through Seal, which takes a new key each time; reads go through Plain, which verifies the words
 * and reports a mismatch.
 */
#include "platform/secure/SecureBool.h"

#include "platform/secure/SecureCipher.h"
#include "platform/secure/TamperDetection.h"

namespace Toolkit {

SecureBool::SecureBool() : SecureBool(false) {}

SecureBool::SecureBool(bool value) {
    Seal(value);
}

SecureBool::SecureBool(const SecureBool& other) {
    Seal(other.Plain());
}

// The words are taken as given; the first read verifies them.
SecureBool::SecureBool(const SecureJson::Words& words)
    : _hidden(words[0]), _key(words[1]), _check(words[2]) {}

SecureBool& SecureBool::operator=(const SecureBool& other) {
    // Plain runs before Seal changes the key, so self-assignment works.
    Seal(other.Plain());
    return *this;
}

SecureBool& SecureBool::operator=(bool value) {
    Seal(value);
    return *this;
}

bool SecureBool::Value() const {
    return Plain();
}

SecureBool& SecureBool::operator&=(bool rhs) {
    Seal(Plain() && rhs);
    return *this;
}

SecureBool& SecureBool::operator|=(bool rhs) {
    Seal(Plain() || rhs);
    return *this;
}

SecureBool& SecureBool::operator^=(bool rhs) {
    Seal(Plain() != rhs);
    return *this;
}

SecureJson::Words SecureBool::Words() const {
    // Called for its check and repair, so that the words returned agree with each other.
    Plain();
    return {_hidden, _key, _check};
}

void SecureBool::Seal(bool plain) {
    const std::uint32_t bits = plain ? 1u : 0u;
    _key = SecureCipher::NewKey();
    _hidden = bits ^ _key;
    _check = SecureCipher::Check(bits, _key);
}

bool SecureBool::Plain() const {
    const std::uint32_t bits = _hidden ^ _key;
    // Only 0 and 1 are ever sealed, so any other word was written from outside.
    if (bits > 1u || SecureCipher::Check(bits, _key) != _check) {
        // Reseals under the same key, so one change is reported once and not on each read. A word
        // of 6 becomes 1 and reads as true.
        _hidden = (bits != 0u ? 1u : 0u) ^ _key;
        _check = SecureCipher::Check(bits != 0u ? 1u : 0u, _key);
        TamperDetection::Report();
    }
    return bits != 0u;
}

} // namespace Toolkit
