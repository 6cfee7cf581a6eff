/*
 * Supplies the random keys and check words that the secure number types store beside their hidden
 * word; the only state is one generator per thread.
 */
#include "platform/secure/SecureCipher.h"

#include <random>

namespace Toolkit {
namespace {

// splitmix64: fast, and every call gives a well-mixed word from a simple counter state.
std::uint64_t NextWord() {
    thread_local std::uint64_t state = [] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }();
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t Mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

} // namespace

std::uint32_t SecureCipher::NewKey() {
    return static_cast<std::uint32_t>(NextWord() >> 32);
}

// The key is mixed before it meets the plain value, so the result does not depend merely on plain
// ^ key, the hidden word itself.
std::uint32_t SecureCipher::Check(std::uint32_t plain, std::uint32_t key) {
    return Mix(plain ^ Mix(key ^ 0x5BD1E995u));
}

} // namespace Toolkit
