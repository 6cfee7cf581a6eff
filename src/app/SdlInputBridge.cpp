/*
 * Each SDL event goes by its type to the engine's input, to the display mode or to the
 * application. Mouse, finger and key events end as pointer or key calls on the shared input, and
 * positions first pass through the device's mapping from window to canvas. The mouse keeps pointer
 * id 0 while fingers get ids from 1 up, so both can press at the same time without being mixed up.
 */
#include "app/SdlInputBridge.h"

#include <optional>

#include <SDL.h>

#include "platform/engine/Application.h"
#include "platform/engine/DisplayMode.h"
#include "platform/engine/Input.h"
#include "platform/engine/SdlRenderDevice.h"

namespace Brannok {
namespace {

// Gives no key for codes the game does not use, and HandleKey drops those. The question mark is
// tested first because SDL reports the unshifted code on layouts where it is typed as Shift and
// slash.
std::optional<Engine::Key> ToKey(SDL_Keycode code, Uint16 mod) {
    using Engine::Key;
    if (code == SDLK_QUESTION || (code == SDLK_SLASH && (mod & KMOD_SHIFT) != 0)) {
        return Key::Question;
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        // Works because SDL's digit codes are consecutive, and needs the engine's digits to be
        // consecutive from Digit0 too: SDLK_7 gives Digit0 + 7. Keypad digits have codes outside
        // this range and are not mapped.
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

// Touch pointer ids follow the mouse's 0; SDL's finger ids are small counters on Linux.
int FingerPointerId(SDL_FingerID finger) {
    // The mask keeps the result within 1 to 65536, so it fits an int and cannot be the mouse's 0:
    // finger 0 becomes pointer 1 and finger 5 becomes pointer 6.
    return static_cast<int>(finger & 0xFFFF) + 1;
}

} // namespace

SdlInputBridge::SdlInputBridge(Engine::Input& input, const Engine::SdlRenderDevice& device)
    : _input(input), _device(device) {
    SDL_Window* window = device.Window();
    if (window == nullptr) {
        return;
    }
    // Both callbacks keep the raw window pointer, so the window must live as long as they can be
    // called. SDL's desktop full-screen flag includes the plain full-screen bit, so the test holds
    // for either kind of full screen.
    _displayMode = Engine::DisplayMode::SetWindow(
        {[window] { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; },
         [window](bool fullscreen) {
             SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
         }});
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
        // As with the buttons, motion that SDL makes up from a touch is skipped, since
        // HandleFinger already moves that finger's own pointer.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            _input.PointerMove(0, _device.WindowToCanvas(static_cast<float>(event.motion.x),
                                                         static_cast<float>(event.motion.y)));
        }
        break;
    case SDL_MOUSEWHEEL:
        // The precise value keeps the fractions of a notch that touchpads and smooth wheels send.
        _input.WheelScrolled(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        HandleFinger(event);
        break;
    default:
        break;
    }
}

void SdlInputBridge::HandleKey(const SDL_Event& event, bool down) {
    // Tested before F11, so holding that key down switches the window once instead of flickering.
    if (event.key.repeat != 0) {
        return;
    }
    // Both the press and the release of F11 end here, so the game's input sees neither.
    if (event.key.keysym.sym == SDLK_F11) {
        if (down) {
            Engine::DisplayMode::ToggleFullscreen();
        }
        return;
    }
    const auto key = ToKey(event.key.keysym.sym, event.key.keysym.mod);
    if (!key) {
        return;
    }
    if (down) {
        _input.KeyDown(*key);
    } else {
        _input.KeyUp(*key);
    }
}

void SdlInputBridge::HandleFinger(const SDL_Event& event) {
    // Finger positions are 0..1 of the window.
    int w = Engine::SdlRenderDevice::CANVAS_WIDTH, h = Engine::SdlRenderDevice::CANVAS_HEIGHT;
    if (_device.Window() != nullptr) {
        SDL_GetWindowSize(_device.Window(), &w, &h);
    }
    // Window size and mouse positions share the same units, so after scaling a touch takes the
    // same mapping as the mouse: x 0.5 in a window 1280 wide is 640. Without a window the canvas
    // size stands in.
    const auto at = _device.WindowToCanvas(event.tfinger.x * static_cast<float>(w),
                                           event.tfinger.y * static_cast<float>(h));
    const int id = FingerPointerId(event.tfinger.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        _input.PointerDown(id, at);
    } else if (event.type == SDL_FINGERUP) {
        _input.PointerUp(id, at);
    } else {
        _input.PointerMove(id, at);
    }
}

} // namespace Brannok
