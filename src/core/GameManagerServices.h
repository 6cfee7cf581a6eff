#pragma once

namespace Engine {
class Random;
}
namespace Toolkit {
class SecurePrefs;
}

namespace Brannok {

class GameContent;
class BackendManager;
class GameServicesManager;
class ServerTimeManager;
namespace Secure {
class AntiCheatManager;
}

// What the game manager works with, handed in so it runs in tests without a window or a network.
// Every service must outlive the game manager.
struct GameManagerServices {
    const GameContent& content;          // the loaded content definitions
    Toolkit::SecurePrefs& prefs;         // the local encrypted store holding "game_state"
    BackendManager& backend;             // the cloud backend copy
    GameServicesManager& gameServices;   // the platform saved game
    ServerTimeManager& serverTime;       // the trusted clock
    Secure::AntiCheatManager& antiCheat; // the detection flag that stops saving
    Engine::Random& random;              // the game's random draws
};

} // namespace Brannok
