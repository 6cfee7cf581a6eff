#pragma once

#include "platform/engine/Math.h"

namespace Engine {

// One pointer notification handed to a node: which pointer, where, and how it moved.
struct PointerEvent {
    // Pointer id: 0 for the mouse, the finger id for a touch.
    int pointerId = 0;
    // Current position in canvas units.
    Vec2 position;
    // Movement since the previous event of this pointer.
    Vec2 delta;
    // Where the pointer went down.
    Vec2 pressPosition;
    // True when the press ends without a release (touch cancelled, or a drag of an ancestor took over).
    bool canceled = false;
};

} // namespace Engine
