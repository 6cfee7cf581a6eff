#pragma once

namespace Engine {

// Keyboard keys the game reacts to (back/close, shortcuts and debug digits).
enum class Key {
    Escape,
    Space,
    Enter,
    Backspace,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Left,
    Right,
    Up,
    Down,
    F1,      // the key help
    Question // "?" (shift and slash on most layouts): the key help too
};

} // namespace Engine
