/*
 * Turns raw input events and time steps into single text lines, and key names back into keys. Each
 * line starts with a word for the kind of event, followed by its values separated by spaces. One
 * table serves both directions of the key names, so a name written here reads back as the same
 * key. Pointer presses and releases also record which node lay under the point.
 */
#include "app/RecordedInput.h"

#include <array>
#include <charconv>
#include <utility>

#include "platform/engine/Input.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"

namespace Brannok {

namespace {

using Engine::Key;

// The game's keys by the names SDL gives them, so recordings read like the `key` command.
constexpr std::array<std::pair<Key, const char*>, 23> KEY_NAMES{{
    {Key::Escape, "Escape"},
    {Key::Space, "Space"},
    {Key::Enter, "Return"},
    {Key::Backspace, "Backspace"},
    {Key::Digit0, "0"},
    {Key::Digit1, "1"},
    {Key::Digit2, "2"},
    {Key::Digit3, "3"},
    {Key::Digit4, "4"},
    {Key::Digit5, "5"},
    {Key::Digit6, "6"},
    {Key::Digit7, "7"},
    {Key::Digit8, "8"},
    {Key::Digit9, "9"},
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::F1, "F1"},
    {Key::Question, "?"},
    {Key::Tab, "Tab"},
    {Key::BackTab, "Shift+Tab"},
    {Key::GamepadTrigger, "GamepadTrigger"},
}};

// Without a format, to_chars writes the fewest digits that read back as exactly the same value.
// The 40 characters are enough for any float or double in this form.
template <typename T> std::string Shortest(T value) {
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

std::string Pointer(const char* what, const Engine::RawInput& input) {
    return std::string(what) + " " + std::to_string(input.id) + " " +
           RecordedInput::Number(input.position.x) + " " + RecordedInput::Number(input.position.y);
}

} // namespace

std::string RecordedInput::Line(const Engine::RawInput& input, Engine::Runtime& runtime) {
    using Type = Engine::RawInput::Type;
    // Only presses and releases carry a node path, taken from the tree as it is when this runs.
    // Moves skip the layout and hit test that the path needs.
    switch (input.type) {
    case Type::Down:
        return Pointer("pointer-down", input) + " " + HitPath(runtime, input.position);
    case Type::Up:
        return Pointer("pointer-up", input) + " " + HitPath(runtime, input.position);
    case Type::Move:
        return Pointer("pointer-move", input);
    case Type::Cancel:
        return "pointer-cancel " + std::to_string(input.id);
    case Type::KeyDown:
        return "key-down " + KeyName(input.key);
    case Type::KeyUp:
        return "key-up " + KeyName(input.key);
    case Type::Wheel:
        return "wheel " + Number(input.amount);
    }
    return {};
}

std::string RecordedInput::StepLine(float seconds) {
    return "step " + Number(seconds);
}

std::string RecordedInput::HitPath(Engine::Runtime& runtime, Engine::Vec2 at) {
    // The layout is brought up to date first, since the hit test depends on where the nodes are
    // now.
    runtime.LayoutTree();
    const Engine::Node* hit = Engine::Input::TopmostAt(runtime.Root(), at);
    // A dash stands for a point with no node under it, so the line keeps its last field.
    if (hit == nullptr) {
        return "-";
    }
    const std::string path = hit->Path();
    const std::string root = runtime.Root().Name() + "/";
    return path.starts_with(root) ? path.substr(root.size()) : path;
}

std::string RecordedInput::KeyName(Key key) {
    for (const auto& [known, name] : KEY_NAMES) {
        if (known == key) {
            return name;
        }
    }
    return "unnamed-key"; // no replay takes it for another key
}

// Exact, case-sensitive match. Text outside the table, including the "unnamed-key" placeholder,
// gives an empty optional.
std::optional<Key> RecordedInput::KeyFromName(const std::string& name) {
    for (const auto& [key, known] : KEY_NAMES) {
        if (name == known) {
            return key;
        }
    }
    return std::nullopt;
}

// Separate overloads keep a float from being widened first: 0.1f is written as "0.1", whereas as a
// double it would become "0.10000000149011612".
std::string RecordedInput::Number(float value) {
    return Shortest(value);
}

std::string RecordedInput::Number(double value) {
    return Shortest(value);
}

} // namespace Brannok
