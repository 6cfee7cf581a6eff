#pragma once

#include <cstdint>

namespace Toolkit {

// The scrambling shared by the secure number types: random keys and the keyed check word that lets a
// read notice a hidden word changed from outside.
class SecureCipher {
public:
    // A fresh random 32-bit key from a per-thread generator seeded by the operating system; it never
    // draws from the game's seeded random source, so protecting a value leaves game draws unchanged.
    static std::uint32_t NewKey();
    // The check word for a plain value under a key; any change to the value or key changes it.
    static std::uint32_t Check(std::uint32_t plain, std::uint32_t key);
};

} // namespace Toolkit
