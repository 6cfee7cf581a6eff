#pragma once

#include <cstdint>

namespace Brannok {

// The named pools every sound, effect and flying item is taken from.
enum class PoolName : std::int32_t {
    BreakBlockCube = 0,
    AudioShot = 1,
    ImpulseVFX = 2,
    DynamiteVFX = 3,
    CriticalDamageVFX = 4,
    TreasuryRuneVFX = 5,
    RedGemParticle = 6,
    SpriteFlyingItem = 7,
    Gift = 8
};

} // namespace Brannok
