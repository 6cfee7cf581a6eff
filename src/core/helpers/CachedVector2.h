#pragma once

#include "platform/engine/Math.h"

namespace Brannok::Helpers {

// The 2-D unit vectors, made once, for per-frame code.
struct CachedVector2 {
    // (0, 0).
    static constexpr Engine::Vec2 Zero{0, 0};
    // (1, 1).
    static constexpr Engine::Vec2 One{1, 1};
    // (0, 1).
    static constexpr Engine::Vec2 Up{0, 1};
    // (0, -1).
    static constexpr Engine::Vec2 Down{0, -1};
    // (-1, 0).
    static constexpr Engine::Vec2 Left{-1, 0};
    // (1, 0).
    static constexpr Engine::Vec2 Right{1, 0};
};

} // namespace Brannok::Helpers
