/*
 * Runs a complete headless game in repeatable sessions. The constructor and Returning() share
 * Start() and Quit(): the data folder, options, render device and audio outlive a session, while
 * the runtime and the scene and session pointers into its tree are replaced with each one.
 * Progress passes between sessions only through the save in the folder. References from Manager()
 * or Ui() therefore end with their session and must be fetched again after Returning().
 */
#include "RunningGame.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "app/AppContext.h"
#include "app/GameLaunch.h"
#include "app/GameSession.h"
#include "core/GameManager.h"
#include "core/GameScene.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "ui/UILauncherScreen.h"
#include "ui/UIManager.h"
#include "ui/cave/UIBlockTapArea.h"
#include "ui/cave/UICaveScreen.h"
#include "ui/tutorials/TutorialController.h"

namespace Brannok {

namespace {

// The trusted clock every run starts at, so runs repeat.
constexpr const char* TIME_SOURCE = "fixed:1700000000";
// Longest the launcher may take to hand over, in game seconds.
constexpr double MAX_START_SECONDS = 30;
// Time for the revealed interface's slide-ins and the launch cover to settle.
constexpr double SETTLE_SECONDS = 3;

} // namespace

RunningGame::RunningGame(const std::string& name)
    : _dir(std::filesystem::temp_directory_path() / name),
      _device(Engine::SdlRenderDevice::CreateHeadless()) {
    Engine::Log::SetEcho(false);
    // A run that died before its destructor leaves its save behind, and loading that would not
    // give a new game.
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir);
    _options.headless = true;
    _options.dataDir = _dir;
    _options.contentDir = BRANNOK_SOURCE_DIR "/data";
    _options.timeSource = TIME_SOURCE;
    _audio.Open(Engine::AudioOutput::Silent);
    Start();
}

RunningGame::~RunningGame() {
    // Quitting saves into the folder, so the folder can go only afterwards.
    Quit();
    std::filesystem::remove_all(_dir);
}

void RunningGame::Start() {
    // These generators are shared across sessions, so without reseeding a session would depend on
    // what ran before it.
    Engine::Random::Shared().Seed(Engine::Random::DEFAULT_SEED);
    Engine::Random::Looks().Seed(Engine::Random::DEFAULT_SEED);
    Engine::Application::ResetQuit();
    _runtime = std::make_unique<Engine::Runtime>(true);
    _runtime->SetRenderDevice(_device.get());
    Engine::Node& canvas = _runtime->Root().Add<Engine::Node>("Canvas");
    canvas.Size = {Engine::SdlRenderDevice::CANVAS_WIDTH, Engine::SdlRenderDevice::CANVAS_HEIGHT};
    auto& launcher = canvas.Add<UI::UILauncherScreen>(_audio);
    AppContext context{_options, *_runtime, canvas, _device.get(), _audio, nullptr, nullptr};
    GameLaunch::Start(context);
    _scene = dynamic_cast<GameScene*>(canvas.Find("GameScene"));
    _session = _scene != nullptr ? dynamic_cast<GameSession*>(_scene->Find("GameSession")) : nullptr;
    if (_session == nullptr) {
        throw std::runtime_error("the game scene was not built");
    }
    // Both conditions must hold before play. The launcher is read after its handover too, so its
    // node has to stay in the tree. At 0.1 s a step, the limit of 30 game seconds is about 300
    // steps.
    for (double waited = 0; launcher.ActiveSelf() || !_session->IsReady(); waited += 0.1) {
        if (waited > MAX_START_SECONDS) {
            throw std::runtime_error("the launcher did not hand over to the game");
        }
        _runtime->Advance(0.1);
    }
    _runtime->Advance(SETTLE_SECONDS);
}

void RunningGame::Quit() {
    // The save needs the live tree, so this comes before the runtime is destroyed.
    Engine::Application::FinishQuit();
    _session = nullptr;
    _scene = nullptr;
    _runtime.reset();
}

void RunningGame::Returning() {
    TutorialController& controller = TutorialController::Ensure();
    std::vector<std::string>& completed = Manager().GameState().PlayerState.CompletedTutorialsIds;
    // Only missing ids are appended, so a tutorial already completed is not listed twice.
    for (const auto& [id, tutorial] : controller.Tutorials) {
        if (std::find(completed.begin(), completed.end(), id) == completed.end()) {
            completed.push_back(id);
        }
    }
    Quit();
    Start();
}

GameManager& RunningGame::Manager() const {
    return _scene->Manager();
}

UIManager& RunningGame::Ui() const {
    return _session->Ui();
}

Engine::Vec2 RunningGame::BlockPoint() const {
    const auto* cave = Ui().ScreenAs<UI::UICaveScreen>(UI::NavigationButtonType::Cave);
    if (cave == nullptr) {
        throw std::runtime_error("the game has no cave screen");
    }
    return cave->BlockImage().WorldPivot();
}

void RunningGame::ShowWhatIsMeasured(const std::string& name) const {
    // With the variable set to "shots", the name "cave-screen-idle" gives
    // shots/cave-screen-idle.png; unset, nothing is written.
    if (const char* folder = std::getenv("BRANNOK_BENCH_SCREENSHOT")) {
        _device->SaveScreenshot((std::filesystem::path(folder) / (name + ".png")).string());
    }
}

} // namespace Brannok
