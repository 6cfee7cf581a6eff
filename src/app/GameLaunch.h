#pragma once

namespace Brannok {

struct AppContext;

// Starts the game behind the launcher screen: builds the game scene from the app's options, adds the
// game's script commands when a script runs, tells a session recording the trusted time and what it must
// not write, and lets the launcher hand over once the game has loaded.
class GameLaunch {
public:
    // The app's scene starter; throws std::runtime_error with a clear message when the game cannot start.
    static void Start(AppContext& context);
};

} // namespace Brannok
