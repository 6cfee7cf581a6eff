#pragma once

#include "platform/engine/Random.h"

namespace Brannok::Helpers {

// The 3-D unit vectors, made once, for per-frame code (flying cubes, particles).
struct CachedVector3 {
    // (0, 0, 0).
    static constexpr Engine::Vec3 Zero{0, 0, 0};
    // (1, 1, 1).
    static constexpr Engine::Vec3 One{1, 1, 1};
    // (0, 1, 0).
    static constexpr Engine::Vec3 Up{0, 1, 0};
    // (0, -1, 0).
    static constexpr Engine::Vec3 Down{0, -1, 0};
    // (-1, 0, 0).
    static constexpr Engine::Vec3 Left{-1, 0, 0};
    // (1, 0, 0).
    static constexpr Engine::Vec3 Right{1, 0, 0};
    // (0, 0, 1).
    static constexpr Engine::Vec3 Forward{0, 0, 1};
    // (0, 0, -1).
    static constexpr Engine::Vec3 Back{0, 0, -1};
};

} // namespace Brannok::Helpers
