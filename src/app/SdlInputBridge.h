#pragma once

#include <map>

#include "platform/engine/Event.h"
#include "platform/engine/Key.h"

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace Engine {
class Input;
class SdlRenderDevice;
} // namespace Engine

namespace Brannok {

// Turns SDL's window events into the runtime's input: the left mouse button and touches become
// pointers at canvas points (through the window's letterbox), keys become key presses with the
// system's auto-repeat dropped (Esc is the game's: it closes panels and asks before quitting; Tab with
// Shift is BackTab), the wheel scrolls, F11 switches the window to and from full screen (the bridge
// registers the window with Engine::DisplayMode, so a setting can switch it too); closing the window asks
// the application to quit.
//
// Game controllers (once OpenGameControllers ran) arrive as the keys they stand for: the D-pad and the
// left stick as the arrows, A as Return, B as Esc, Back as F1, the shoulder buttons as BackTab and Tab,
// and either trigger as GamepadTrigger (tapping the block). Controllers plugged in later are opened as
// they arrive.
class SdlInputBridge {
public:
    // How far (of its full travel) a stick or trigger moves before it counts as pressed, and how far back
    // it must come before it counts as released again.
    static constexpr float AXIS_PRESS = 0.5f;
    static constexpr float AXIS_RELEASE = 0.3f;

    // Feeds the input; the device maps window coordinates to the canvas.
    SdlInputBridge(Engine::Input& input, const Engine::SdlRenderDevice& device);
    // Closes the controllers it opened.
    ~SdlInputBridge();
    SdlInputBridge(const SdlInputBridge&) = delete;
    SdlInputBridge& operator=(const SdlInputBridge&) = delete;

    // Starts SDL's game controller support and opens every controller present (the window does; headless
    // runs leave the machine's controllers alone, so scripts play the same everywhere).
    void OpenGameControllers();
    // Handles every event waiting in SDL's queue.
    void PumpEvents();
    // Handles one event.
    void Handle(const SDL_Event& event);

private:
    void HandleKey(const SDL_Event& event, bool down);
    void HandleFinger(const SDL_Event& event);
    void HandleControllerButton(const SDL_Event& event, bool down);
    void HandleControllerAxis(const SDL_Event& event);
    void OpenController(int deviceIndex);
    // Feeds a key going down or up.
    void Press(Engine::Key key, bool down);
    // A stick axis moved: the arrow of its side goes down past AXIS_PRESS and up below AXIS_RELEASE.
    void StickMoved(int& side, float value, Engine::Key negative, Engine::Key positive);
    // A trigger moved; `held` is this trigger's state, `other` the other one's.
    void TriggerMoved(bool& held, bool other, float value);

    Engine::Input& _input;
    const Engine::SdlRenderDevice& _device;
    Engine::Subscription _displayMode;
    std::map<int, Engine::Key> _keysDown;            // the key each held SDL key went down as
    std::map<int, SDL_GameController*> _controllers; // by joystick instance id
    bool _controllersStarted = false;
    int _stickX = 0, _stickY = 0; // the side (-1, 0, 1) each left-stick axis is pressed to
    bool _leftTrigger = false, _rightTrigger = false;
};

} // namespace Brannok
