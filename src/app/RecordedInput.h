#pragma once

#include <optional>
#include <string>

#include "platform/engine/Key.h"
#include "platform/engine/Math.h"
#include "platform/engine/RawInput.h"

namespace Engine {
class Runtime;
}

namespace Brannok {

// The script lines a recording writes for what reached the game, and the readings a replay checks them
// with. Numbers are written in their shortest form that reads back to the same float, so a replay feeds
// exactly what the session got:
//   pointer-down ID X Y PATH   a pointer went down at the canvas point, over the node at PATH ("-": none)
//   pointer-up ID X Y PATH     a pointer went up there
//   pointer-move ID X Y        a pointer moved (the mouse also with no button down)
//   pointer-cancel ID          the system cancelled a touch
//   key-down NAME, key-up NAME a key (SDL's key names: Escape, Space, Return, 1, Tab ...; Shift+Tab, and
//                              GamepadTrigger for a gamepad's trigger)
//   wheel AMOUNT               the mouse wheel turned
//   step SECONDS               one frame of that many real seconds
class RecordedInput {
public:
    // The line of a fed event; pointer presses and releases name the node they reach (see HitPath).
    static std::string Line(const Engine::RawInput& input, Engine::Runtime& runtime);
    // The line of one frame.
    static std::string StepLine(float seconds);
    // The path below the root of the node a pointer at the canvas point reaches now, "-" for none. The
    // tree is laid out first, so the answer is the same whether or not the last frame was drawn.
    static std::string HitPath(Engine::Runtime& runtime, Engine::Vec2 at);
    // The key's name in the lines.
    static std::string KeyName(Engine::Key key);
    // The key of a name in the lines; nothing for a key the game does not know.
    static std::optional<Engine::Key> KeyFromName(const std::string& name);
    // The shortest text that reads back to the same float.
    static std::string Number(float value);
    // The shortest text that reads back to the same double.
    static std::string Number(double value);
};

} // namespace Brannok
