/*
 * Holds one process-wide window registration and one change event, both function-local statics
 * created on first use. Switching goes through the registered callbacks, then listeners are told
 * the resulting mode.
 */
#include "platform/engine/DisplayMode.h"

#include <memory>

namespace Engine {
namespace {

// The registered window; the shared pointer tells a handle apart from a later registration.
std::shared_ptr<DisplayMode::Window>& Registered() {
    static std::shared_ptr<DisplayMode::Window> window;
    return window;
}

Event<bool>& ChangeHandlers() {
    static Event<bool> handlers;
    return handlers;
}

} // namespace

Subscription DisplayMode::SetWindow(Window window) {
    auto registered = std::make_shared<Window>(std::move(window));
    Registered() = registered;
    return Subscription([weak = std::weak_ptr<Window>(registered)] {
        // Only the handle of the current registration clears it; dropping an older handle after a
        // second SetWindow() leaves the new window in place.
        if (weak.lock() == Registered()) {
            Registered().reset();
        }
    });
}

bool DisplayMode::HasWindow() {
    return Registered() != nullptr;
}

bool DisplayMode::IsFullscreen() {
    const auto& window = Registered();
    return window != nullptr && window->isFullscreen();
}

void DisplayMode::SetFullscreen(bool fullscreen) {
    // The copied pointer keeps the callbacks alive even if one of them drops the registration.
    const auto window = Registered();
    if (window == nullptr || window->isFullscreen() == fullscreen) {
        return;
    }
    window->setFullscreen(fullscreen);
    // Reads the mode back, so handlers get the window's actual state rather than the requested
    // one.
    ChangeHandlers().Raise(window->isFullscreen());
}

void DisplayMode::ToggleFullscreen() {
    SetFullscreen(!IsFullscreen());
}

Subscription DisplayMode::OnChanged(std::function<void(bool fullscreen)> handler) {
    return ChangeHandlers().Subscribe(std::move(handler));
}

} // namespace Engine
