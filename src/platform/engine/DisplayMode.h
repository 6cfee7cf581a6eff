#pragma once

#include <functional>

#include "platform/engine/Event.h"

namespace Engine {

// Whether the game's window fills the screen, as game code sees it. The owner of the window registers
// how to read and change it; without a window (headless runs, tests) there is nothing to switch and
// every call is harmless. Each switch, from the F11 key or a setting, raises the change handlers.
class DisplayMode {
public:
    // How the window owner reads and switches full screen.
    struct Window {
        std::function<bool()> isFullscreen;
        std::function<void(bool fullscreen)> setFullscreen;
    };

    // Registers the window while the returned handle lives (the window owner keeps it).
    [[nodiscard]] static Subscription SetWindow(Window window);
    // True while a window is registered.
    static bool HasWindow();
    // True while the window fills the screen (false without a window).
    static bool IsFullscreen();
    // Switches the window to full screen or back; nothing without a window or when already so.
    static void SetFullscreen(bool fullscreen);
    // Switches the window to the other mode.
    static void ToggleFullscreen();
    // Calls the handler with the new mode after each switch, while the returned handle lives.
    [[nodiscard]] static Subscription OnChanged(std::function<void(bool fullscreen)> handler);
};

} // namespace Engine
