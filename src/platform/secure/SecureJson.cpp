#include "platform/secure/SecureJson.h"

#include "platform/secure/SecureCipher.h"

namespace Toolkit {

// Recovers the plain value as hidden ^ key, then throws on a wrong check word or a value above
// maxPlain, which is 1 for SecureBool.
void SecureJson::RequireIntact(const Words& words, const char* typeName, std::uint32_t maxPlain) {
    const std::uint32_t plain = words[0] ^ words[1];
    if (SecureCipher::Check(plain, words[1]) != words[2] || plain > maxPlain) {
        throw std::invalid_argument(
            std::string(typeName) +
            ": the check word does not match the hidden value (a damaged or edited copy)");
    }
}

} // namespace Toolkit
