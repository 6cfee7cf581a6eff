#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/engine/PointerEvent.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/LocalCloudStore.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/secure/SecurePrefs.h"

namespace Engine {
class Random;
}

namespace Brannok {

class BackendManager;
class CaveController;
class EconomySystem;
class GameContent;
class GameManager;
class GameServicesManager;
class MiningSystem;
class ProgressionSystem;
class ServerTimeManager;
class SimulatedScreen;
class SimulatedTutorials;
namespace Secure {
class AntiCheatManager;
}

// One start of the game with no interface: its own manual clock, the embedded stores in a folder, a
// trusted clock fixed at a start time, the game manager with the mining objects, the economy and the
// progression rules, and a simulated cave screen. Starting it loads the folder's save (or a new game)
// exactly as the game does, paying offline income and recycling that finished meanwhile; ending it
// saves, as quitting does. Time passes only through Run.
class SimulatedGame {
public:
    // Frames per second of game time the simulation runs at: the headless game's rate.
    static constexpr int FRAMES_PER_SECOND = 60;

    // Starts the game on the content, saving in the folder, with the trusted clock at `now` (Unix
    // seconds) and the random source; all must outlive the game.
    SimulatedGame(const GameContent& content, const std::filesystem::path& dataDir, std::int64_t now,
                  Engine::Random& random);
    // Saves and tears the game down.
    ~SimulatedGame();
    SimulatedGame(const SimulatedGame&) = delete;
    SimulatedGame& operator=(const SimulatedGame&) = delete;

    // One tap on the block, released over it with one finger down.
    void Tap();
    // Presses the block and keeps it held (the held-touch hits run) until Release.
    void Hold();
    // Lets go of a held block.
    void Release();
    // True while the block is held.
    bool IsHeld() const { return _held; }
    // Runs one frame of 1 / FRAMES_PER_SECOND seconds, the tutorials' clock included.
    void Frame();
    // The trusted clock now.
    std::int64_t Now() const;

    // The game manager.
    GameManager& Manager() const { return *_manager; }
    // The mining objects.
    MiningSystem& Mining() const { return *_mining; }
    // The economy rules.
    EconomySystem& Economy() const { return *_economy; }
    // The progression rules.
    ProgressionSystem& Progression() const { return *_progression; }
    // The tutorials as the simulated player meets them.
    SimulatedTutorials& Tutorials() const { return *_tutorials; }
    // The cave screen as the simulated player has it (where the player is busy).
    SimulatedScreen& Screen() const { return *_screen; }

private:
    Engine::Runtime _runtime{true};
    Toolkit::SecurePrefs _prefs;
    Sdk::LocalCloudStore _store;
    Sdk::LocalGameServices _services;
    ServerTimeManager* _time = nullptr;
    BackendManager* _backend = nullptr;
    GameServicesManager* _gameServices = nullptr;
    Secure::AntiCheatManager* _guard = nullptr;
    GameManager* _manager = nullptr;
    std::unique_ptr<MiningSystem> _mining;
    std::unique_ptr<EconomySystem> _economy;
    std::unique_ptr<ProgressionSystem> _progression;
    std::unique_ptr<SimulatedTutorials> _tutorials;
    std::unique_ptr<SimulatedScreen> _screen;
    Engine::PointerEvent _tap;
    bool _held = false;
};

} // namespace Brannok
