#pragma once

namespace Engine {

// Keys the game reacts to (back/close, shortcuts, the focus keys and debug digits); a gamepad's buttons
// arrive as the keys they stand for, its triggers as GamepadTrigger.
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
    F1,             // the key help
    Question,       // "?" (shift and slash on most layouts): the key help too
    Tab,            // the focus to the next control
    BackTab,        // Shift and Tab: the focus to the previous control
    GamepadTrigger, // either trigger of a gamepad: taps the block
};

} // namespace Engine
