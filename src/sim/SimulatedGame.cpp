/*
 * Runs a whole game without a real screen: the constructor builds the services, managers and
 * systems on one runtime, then starts them. Callers drive it through Tap, Hold and Release, which
 * go to the mining controller, and through Frame, which moves everything on by one fixed step.
 * Preferences, cloud store and game services all live under the given data folder.
 */
#include "sim/SimulatedGame.h"

#include "core/AntiCheatManager.h"
#include "core/GameManager.h"
#include "economy/EconomySystem.h"
#include "mining/CaveController.h"
#include "mining/MiningSystem.h"
#include "platform/engine/Node.h"
#include "progression/ProgressionSystem.h"
#include "services/BackendManager.h"
#include "services/GameServicesManager.h"
#include "services/ServerTimeManager.h"
#include "services/TimeSource.h"
#include "sim/SimulatedScreen.h"
#include "sim/SimulatedTutorials.h"

namespace Brannok {

namespace {

// The simulated player's device id in the embedded cloud store.
constexpr const char* DEVICE_ID = "simulated-player";

} // namespace

SimulatedGame::SimulatedGame(const GameContent& content, const std::filesystem::path& dataDir,
                             std::int64_t now, Engine::Random& random)
    : _prefs(dataDir), _store(dataDir / "cloud"), _services(dataDir / "gameservices") {
    Engine::Node& root = _runtime.Root();
    // The clock starts from the caller's `now` rather than the machine's time, so a run does not
    // depend on when it is made.
    _time = &root.Add<ServerTimeManager>(TimeSource{TimeSource::Kind::Fixed, now, ""}, nullptr);
    _time->SendRequest([] {});
    _backend = &root.Add<BackendManager>(_store, DEVICE_ID);
    _gameServices = &root.Add<GameServicesManager>(_services);
    _guard = &root.Add<Secure::AntiCheatManager>();
    // The manager is handed the services by reference, so they have to exist before it.
    _manager = &root.Add<GameManager>(
        GameManagerServices{content, _prefs, *_backend, *_gameServices, *_time, *_guard, random});
    _mining = std::make_unique<MiningSystem>(*_manager, root);
    _progression = std::make_unique<ProgressionSystem>(*_manager);
    _progression->ConnectMining(_mining->Controller(), _mining->Game());
    _economy = std::make_unique<EconomySystem>(*_manager);
    _tutorials = std::make_unique<SimulatedTutorials>(*_manager, _progression->Tasks(), _runtime);
    _screen = std::make_unique<SimulatedScreen>(_runtime, *_tutorials);
    // Starting comes after all systems are built on the manager, and the first block is spawned
    // last, once mining has its screen.
    _manager->Start();
    _mining->Init(*_screen);
    _economy->OnGameLoaded();
    _mining->Controller().SpawnRandomBlock();
}

SimulatedGame::~SimulatedGame() {
    // Saving in the destructor's body comes before any member is destroyed, so the manager can
    // still reach the stores it writes to.
    _manager->SaveGame();
}

void SimulatedGame::Tap() {
    _mining->Controller().OnBlockClick(_tap, 1);
}

void SimulatedGame::Hold() {
    // The flag keeps presses and releases paired: Hold, Hold, Release sends one pointer down and
    // one up.
    if (!_held) {
        _held = true;
        _mining->Controller().OnPointerDown(_tap);
    }
}

void SimulatedGame::Release() {
    if (_held) {
        _held = false;
        _mining->Controller().OnPointerUp(_tap);
    }
}

void SimulatedGame::Frame() {
    _tutorials->Update(_screen->IsCaveScreenShown());
    // The step is the same however long the frame took to compute, so simulated time can run
    // faster than real time.
    _runtime.Frame(1.0f / static_cast<float>(FRAMES_PER_SECOND));
}

std::int64_t SimulatedGame::Now() const {
    return _time->ServerTime();
}

} // namespace Brannok
