#pragma once

#include <string>

namespace Engine {

// The running program as game code sees it: its version, a request to quit, and opening a web page.
class Application {
public:
    // The installed version ("0.1.0"), from the build.
    static std::string Version();
    // Asks the frame loop to end after the current frame.
    static void Quit();
    // True once Quit() was called (the frame loop reads it).
    static bool QuitRequested();
    // Clears a quit request (a new run in the same process starts fresh).
    static void ResetQuit();
    // Opens a URL in the desktop's browser with xdg-open, the URL passed as one argument (never through a
    // shell); false with a logged warning when it is not an http(s) URL or the opener cannot start.
    static bool OpenUrl(const std::string& url);
};

} // namespace Engine
