/*
 * Translates SDL events into calls on the engine's input object. PumpEvents drains the queue into
 * Handle, which sorts by event type: pointer positions are mapped to canvas points first, while
 * keys, buttons, sticks and triggers end as KeyDown or KeyUp calls. State kept between events
 * pairs a release with its press: the map of held keys, the side each stick axis is pressed to and
 * the two trigger flags. Controllers are opened only once OpenGameControllers has started their
 * subsystem, and the destructor undoes both.
 */
#include "app/SdlInputBridge.h"

#include <cmath>
#include <optional>
#include <string>

#include <SDL.h>

#include "platform/engine/Application.h"
#include "platform/engine/DisplayMode.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/SdlRenderDevice.h"

namespace Brannok {
namespace {

// Keys that depend on Shift are decided first, then the digit range, then single keys. A code with
// no engine key gives nullopt, and HandleKey then feeds nothing.
std::optional<Engine::Key> ToKey(SDL_Keycode code, Uint16 mod) {
    using Engine::Key;
    const bool shift = (mod & KMOD_SHIFT) != 0;
    // Depending on the layout, a question mark arrives as its own keycode or as slash with Shift
    // held, so both give Question. Slash without Shift falls through to nullopt.
    if (code == SDLK_QUESTION || (code == SDLK_SLASH && shift)) {
        return Key::Question;
    }
    if (code == SDLK_TAB) {
        return shift ? Key::BackTab : Key::Tab;
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        // SDL's digit codes are consecutive, so the offset carries over: SDLK_3 becomes Digit0 +
        // 3. This relies on Key listing its digits consecutively, ascending from Digit0.
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    }
    switch (code) {
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_F1:
        return Key::F1;
    default:
        return std::nullopt;
    }
}

// The key a controller button stands for.
std::optional<Engine::Key> ControllerKey(Uint8 button) {
    using Engine::Key;
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return Key::Enter;
    case SDL_CONTROLLER_BUTTON_B:
        return Key::Escape;
    case SDL_CONTROLLER_BUTTON_BACK:
        return Key::F1;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return Key::BackTab;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return Key::Tab;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return Key::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return Key::Right;
    default:
        return std::nullopt;
    }
}

// An axis position as -1..1 of its travel.
float AxisValue(Sint16 raw) {
    // Sint16 reaches down to -32768, so full negative travel gives slightly less than -1. The
    // result is only compared with thresholds, where that makes no difference.
    return static_cast<float>(raw) / 32767.0f;
}

// Touch pointer ids follow the mouse's 0; SDL's finger ids are small counters on Linux.
int FingerPointerId(SDL_FingerID finger) {
    // The low 16 bits plus one give ids 1 to 65536, so no finger takes the mouse's 0: finger 0
    // becomes pointer 1.
    return static_cast<int>(finger & 0xFFFF) + 1;
}

} // namespace

// Both arguments are kept as references, so the input and the device must outlive the bridge.
SdlInputBridge::SdlInputBridge(Engine::Input& input, const Engine::SdlRenderDevice& device)
    : _input(input), _device(device) {
    SDL_Window* window = device.Window();
    // Without a window there is nothing to switch to full screen; _displayMode stays empty.
    if (window == nullptr) {
        return;
    }
    // The callbacks hold the raw window pointer, so the window must exist for as long as they can
    // be called. SDL's desktop full-screen flag includes the plain full-screen bit, so the test
    // against 0 is true in either mode.
    _displayMode = Engine::DisplayMode::SetWindow(
        {[window] { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; },
         [window](bool fullscreen) {
             SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
         }});
}

SdlInputBridge::~SdlInputBridge() {
    // Controllers are closed while their subsystem is still running.
    for (const auto& [id, controller] : _controllers) {
        SDL_GameControllerClose(controller);
    }
    // SDL counts subsystem starts, so only a start that succeeded here is matched by a quit.
    if (_controllersStarted) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void SdlInputBridge::OpenGameControllers() {
    if (_controllersStarted) {
        return;
    }
    // A failure costs only the gamepads: the flag stays false, other input carries on, and a later
    // call tries again.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Engine::Log::Warning(std::string("no gamepads: ") + SDL_GetError());
        return;
    }
    // Must be set before the loop, because OpenController returns at once while it is false.
    _controllersStarted = true;
    // Those present now arrive as SDL_CONTROLLERDEVICEADDED events too; opening twice is harmless.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        OpenController(i);
    }
}

void SdlInputBridge::OpenController(int deviceIndex) {
    if (!_controllersStarted || !SDL_IsGameController(deviceIndex)) {
        return;
    }
    // A device index can shift as devices come and go. The instance id stays with the connected
    // device and is what the removal event carries, so it is the map's key.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL counts repeated opens of one controller. Skipping those already in the map keeps the
    // count at one, which the single close on removal or destruction balances.
    if (_controllers.contains(id)) {
        return;
    }
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        _controllers[id] = controller;
        Engine::Log::Info(std::string("Gamepad connected: ") + SDL_GameControllerName(controller));
    }
}

void SdlInputBridge::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event);
    }
}

void SdlInputBridge::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        Engine::Application::Quit();
        break;
    case SDL_KEYDOWN:
        HandleKey(event, true);
        break;
    case SDL_KEYUP:
        HandleKey(event, false);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events too; their mouse copies would press twice.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            const auto at = _device.WindowToCanvas(static_cast<float>(event.button.x),
                                                   static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                _input.PointerDown(0, at);
            } else {
                _input.PointerUp(0, at);
            }
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            _input.PointerMove(0, _device.WindowToCanvas(static_cast<float>(event.motion.x),
                                                         static_cast<float>(event.motion.y)));
        }
        break;
    case SDL_MOUSEWHEEL:
        // The precise value can be a fraction of a notch, so smooth wheels and touchpads scroll in
        // small steps.
        _input.WheelScrolled(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        HandleFinger(event);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        // Here `which` is a device index; in the removal event below it is an instance id.
        OpenController(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // A device that was never opened here has no entry, and its removal is ignored.
        if (const auto found = _controllers.find(event.cdevice.which); found != _controllers.end()) {
            SDL_GameControllerClose(found->second);
            _controllers.erase(found);
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        HandleControllerButton(event, event.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION:
        HandleControllerAxis(event);
        break;
    default:
        break;
    }
}

void SdlInputBridge::HandleKey(const SDL_Event& event, bool down) {
    if (event.key.repeat != 0) {
        return;
    }
    // Handled before the key mapping and for both directions, so F11 never reaches the input; only
    // the press toggles.
    if (event.key.keysym.sym == SDLK_F11) {
        if (down) {
            Engine::DisplayMode::ToggleFullscreen();
        }
        return;
    }
    const SDL_Keycode code = event.key.keysym.sym;
    if (down) {
        if (const auto key = ToKey(code, event.key.keysym.mod)) {
            // Stored under SDL's code because the mapping depends on Shift. Shift+Tab goes down as
            // BackTab; if Shift is let go first, the Tab code coming up still finds BackTab here.
            _keysDown[code] = *key;
            _input.KeyDown(*key);
        }
        return;
    }
    // A key comes up as what it went down as, whatever Shift did meanwhile.
    const auto found = _keysDown.find(code);
    // When no press was remembered, the current modifiers decide. The result is a copy, so the
    // entry can be erased before it is used.
    const auto key =
        found != _keysDown.end() ? std::optional(found->second) : ToKey(code, event.key.keysym.mod);
    if (found != _keysDown.end()) {
        _keysDown.erase(found);
    }
    if (key) {
        _input.KeyUp(*key);
    }
}

void SdlInputBridge::Press(Engine::Key key, bool down) {
    if (down) {
        _input.KeyDown(key);
    } else {
        _input.KeyUp(key);
    }
}

void SdlInputBridge::HandleControllerButton(const SDL_Event& event, bool down) {
    if (const auto key = ControllerKey(event.cbutton.button)) {
        Press(*key, down);
    }
}

void SdlInputBridge::HandleControllerAxis(const SDL_Event& event) {
    using Engine::Key;
    const float value = AxisValue(event.caxis.value);
    switch (event.caxis.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        StickMoved(_stickX, value, Key::Left, Key::Right);
        break;
    case SDL_CONTROLLER_AXIS_LEFTY: // SDL's y grows downwards
        StickMoved(_stickY, value, Key::Up, Key::Down);
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        TriggerMoved(_leftTrigger, _rightTrigger, value);
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        TriggerMoved(_rightTrigger, _leftTrigger, value);
        break;
    default:
        break;
    }
}

void SdlInputBridge::StickMoved(int& side, float value, Engine::Key negative, Engine::Key positive) {
    // The side past the press threshold, or 0. Between the two thresholds neither `now` nor `back`
    // is set, so the state holds and a stick resting near one of them does not flicker: 0.6
    // presses, 0.4 keeps, 0.2 releases.
    const int now = value >= AXIS_PRESS ? 1 : value <= -AXIS_PRESS ? -1 : 0;
    const bool back = std::abs(value) < AXIS_RELEASE;
    // A quick flick can jump from 0.6 to -0.7 with no event between. The old side's key is
    // released here and the opposite one pressed below, in the same call, so one axis never holds
    // both arrows.
    if (side != 0 && (back || (now != 0 && now != side))) {
        Press(side < 0 ? negative : positive, false);
        side = 0;
    }
    if (side == 0 && now != 0) {
        side = now;
        Press(now < 0 ? negative : positive, true);
    }
}

// Both triggers drive one shared key, so each needs the other's state to know whether that key is
// already down.
void SdlInputBridge::TriggerMoved(bool& held, bool other, float value) {
    if (!held && value >= AXIS_PRESS) {
        held = true;
        // Each trigger's pull is a tap of its own, also while the other one is held.
        if (other) {
            // The key is still down from the other trigger, so it has to come up before it can go
            // down again.
            Press(Engine::Key::GamepadTrigger, false);
        }
        Press(Engine::Key::GamepadTrigger, true);
    } else if (held && value < AXIS_RELEASE) {
        held = false;
        // Letting go of one trigger while the other is held feeds nothing; the key comes up with
        // the last one.
        if (!other) {
            Press(Engine::Key::GamepadTrigger, false);
        }
    }
}

void SdlInputBridge::HandleFinger(const SDL_Event& event) {
    // Finger positions are 0..1 of the window.
    int w = Engine::SdlRenderDevice::CANVAS_WIDTH, h = Engine::SdlRenderDevice::CANVAS_HEIGHT;
    // Without a window the canvas size stands in. Otherwise the size is asked for at each event,
    // so it follows a resize: x 0.5 in a window 1280 wide gives 640, in the units mouse positions
    // use.
    if (_device.Window() != nullptr) {
        SDL_GetWindowSize(_device.Window(), &w, &h);
    }
    const auto at = _device.WindowToCanvas(event.tfinger.x * static_cast<float>(w),
                                           event.tfinger.y * static_cast<float>(h));
    const int id = FingerPointerId(event.tfinger.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        _input.PointerDown(id, at);
    } else if (event.type == SDL_FINGERUP) {
        _input.PointerUp(id, at);
    } else {
        // Handle passes on three finger event types, so what remains here is motion.
        _input.PointerMove(id, at);
    }
}

} // namespace Brannok
