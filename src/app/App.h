#pragma once

#include <functional>
#include <iosfwd>
#include <memory>

#include "app/AppContext.h"
#include "app/AppOptions.h"

namespace Brannok {

// The brannok program: opens the window (or the headless canvas), builds the node tree with the
// "Canvas" node and the launcher screen, and runs the frame loop, a fixed run (--frames, --seconds)
// or a driver script until it ends; --record writes the run down as a script that replays it, and a
// script that is such a recording is readied (seed, trusted time, starting save) before the start.
//
// Game seam: SetSceneStarter(fn) registers the code that starts the game scene. It is called once,
// right after the launcher screen is built and before the first frame, with the AppContext; it may
// hide or destroy "Canvas/LauncherScreen" and add its own screens under the canvas, register script
// commands (context.script) and subscribe to the runtime. Without a starter the launcher is the screen.
class App {
public:
    // Takes the parsed options; output and errors go to the streams.
    App(AppOptions options, std::ostream& out, std::ostream& err);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Registers the code that starts the game scene (see the class comment).
    void SetSceneStarter(std::function<void(AppContext&)> starter);
    // Runs the program and returns its exit status (0 success, 1 failure, 2 bad use).
    int Run();

    // True when a desktop display is reachable: DISPLAY or WAYLAND_DISPLAY is set.
    static bool HasDisplay();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace Brannok
