#pragma once

#include "platform/engine/Event.h"

union SDL_Event;

namespace Engine {
class Input;
class SdlRenderDevice;
} // namespace Engine

namespace Brannok {

// Turns SDL's window events into the runtime's input: the left mouse button and touches become
// pointers at canvas points (through the window's letterbox), keys become key presses with the
// system's auto-repeat dropped (Esc is the game's: it closes panels and asks before quitting), the
// wheel scrolls, F11 switches the window to and from full screen (the bridge registers the window with
// Engine::DisplayMode, so a setting can switch it too); closing the window asks the application to quit.
class SdlInputBridge {
public:
    // Feeds the input; the device maps window coordinates to the canvas.
    SdlInputBridge(Engine::Input& input, const Engine::SdlRenderDevice& device);

    // Handles every event waiting in SDL's queue.
    void PumpEvents();
    // Handles one event.
    void Handle(const SDL_Event& event);

private:
    void HandleKey(const SDL_Event& event, bool down);
    void HandleFinger(const SDL_Event& event);

    Engine::Input& _input;
    const Engine::SdlRenderDevice& _device;
    Engine::Subscription _displayMode;
};

} // namespace Brannok
