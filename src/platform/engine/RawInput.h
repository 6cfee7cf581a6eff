#pragma once

#include "platform/engine/Key.h"
#include "platform/engine/Math.h"

namespace Engine {

// One input event as the app or a script fed it to Input, before any node has seen it.
struct RawInput {
    // What happened: a pointer went down, moved, went up or was cancelled; a key went down or up; the
    // wheel turned.
    enum class Type { Down, Move, Up, Cancel, KeyDown, KeyUp, Wheel };

    Type type = Type::Down;
    int id = 0;            // the pointer (0 the mouse, touches their finger ids); 0 for keys and the wheel
    Vec2 position;         // the canvas point of a pointer event
    Key key = Key::Escape; // the key of a key event
    float amount = 0;      // how far the wheel turned
};

} // namespace Engine
