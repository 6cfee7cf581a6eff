#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Math.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SdlRenderDevice.h"

namespace Brannok {

class GameManager;
class GameScene;
class GameSession;
class UIManager;

// The whole game as the program puts it together for a headless run (launcher screen, game scene, every
// feature's screens and panels), on a fresh data folder of its own and a fixed trusted clock, drawing
// every frame to the 720 x 1280 software canvas the way a window does. A new game starts and is handed
// over by the launcher; Returning() then plays the part of a player who has seen every tutorial: it
// completes them, quits (saving) and starts the game again on that save, so the interface is revealed
// as it is at the start of every later session, tasks drawn included.
class RunningGame {
public:
    // Starts a new game in a fresh folder named after `name` under the system's temporary folder.
    explicit RunningGame(const std::string& name);
    // Removes the data folder.
    ~RunningGame();
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    // Completes every tutorial, quits and starts again on the save; the cave screen then shows.
    void Returning();
    // Runs one frame of 1/60 s with its update and its drawing.
    void Frame() { _runtime->Frame(Engine::Runtime::MANUAL_FRAME); }
    // Runs frames for the seconds of game time.
    void Advance(double seconds) { _runtime->Advance(seconds); }

    // The runtime (its input takes the benchmark's taps).
    Engine::Runtime& Runtime() const { return *_runtime; }
    // The game manager of the running game.
    GameManager& Manager() const;
    // The interface of the running game.
    UIManager& Ui() const;
    // The canvas point of the block's centre, where taps land.
    Engine::Vec2 BlockPoint() const;
    // Writes the last drawn frame as a PNG when BRANNOK_BENCH_SCREENSHOT names a folder (file `name`.png
    // there), so what a benchmark measures can be looked at.
    void ShowWhatIsMeasured(const std::string& name) const;

private:
    // Builds the program's tree and runs frames until the launcher has handed over to the game.
    void Start();
    // Saves as quitting does and tears the tree down.
    void Quit();

    std::filesystem::path _dir;
    AppOptions _options;
    std::unique_ptr<Engine::SdlRenderDevice> _device;
    Engine::Audio _audio;
    std::unique_ptr<Engine::Runtime> _runtime;
    GameScene* _scene = nullptr;
    GameSession* _session = nullptr;
};

} // namespace Brannok
