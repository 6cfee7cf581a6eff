#pragma once

#include <functional>
#include <string>

#include "platform/engine/Event.h"

namespace Engine {

// The running program as game code sees it: its version, a request to quit, and opening a web page.
//
// Quitting: every way out (the window's close button, SIGINT and SIGTERM, the script driver's quit, the
// quit confirmation) calls Quit(); the frame loop ends after the current frame and its owner calls
// FinishQuit(), which runs the quit handlers (the game saves) on the main thread.
class Application {
public:
    // The installed version ("0.1.0"), from the build.
    static std::string Version();
    // Asks the frame loop to end after the current frame. It only raises a lock-free flag, so a signal
    // handler may call it.
    static void Quit();
    // True once Quit() was called (the frame loop reads it).
    static bool QuitRequested();
    // Clears a quit request and lets the quit handlers run again (a new run in the same process).
    static void ResetQuit();
    // Calls the handler when the program quits, on the main thread, while the returned handle lives;
    // handlers run in the order they subscribed.
    [[nodiscard]] static Subscription OnQuit(std::function<void()> handler);
    // Ends the run: requests a quit when nothing has yet, then runs the quit handlers once (later calls
    // do nothing until ResetQuit). The owner of the frame loop calls it when its loop is over.
    static void FinishQuit();
    // Opens a URL in the desktop's browser with xdg-open, the URL passed as one argument (never through a
    // shell); false with a logged warning when it is not an http(s) URL or the opener cannot start.
    static bool OpenUrl(const std::string& url);
};

} // namespace Engine
