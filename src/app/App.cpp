#include "app/App.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>

#include <SDL.h>

#include "app/ContentLocator.h"
#include "app/GamepadCommands.h"
#include "app/KeyCommands.h"
#include "app/RecordingHeader.h"
#include "app/RecordingReplay.h"
#include "app/ReplayCommands.h"
#include "app/SaveCommands.h"
#include "app/ScriptDriver.h"
#include "app/SdlInputBridge.h"
#include "app/SessionRecorder.h"
#include "app/SimulateCommand.h"
#include "app/StartingSave.h"
#include "content/ContentCheck.h"
#include "core/DataFolderLock.h"
#include "platform/engine/Application.h"
#include "platform/engine/Audio.h"
#include "platform/engine/GatedRenderDevice.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/QuitSignals.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SdlRenderDevice.h"
#include "platform/engine/SpriteImage.h"
#include "platform/localization/Localization.h"
#include "ui/UILauncherScreen.h"
#include "ui/art/UIArt.h"
#include "ui/launcher/UIAlreadyRunningPanel.h"

namespace Brannok {
namespace {

constexpr int WINDOW_WIDTH = 450;
constexpr int WINDOW_HEIGHT = 800;
constexpr int WINDOW_ICON_SIZE = 128;
// A window where nothing has moved for this many frames draws at IDLE_FPS until something moves or input
// arrives.
constexpr int STILL_FRAMES = 30;
constexpr double IDLE_FPS = 10.0;
constexpr float MAX_FRAME_SECONDS = 0.25f; // a stalled frame (window drag, debugger) counts as this long
// Length and output file of the demo that replaces a window when no display is found; values given
// in the options take precedence.
constexpr double DEMO_SECONDS = 3.0;
constexpr const char* DEMO_SCREENSHOT = "brannok-demo.png";

using Clock = std::chrono::steady_clock;

// Keeps SDL's core started for the run (subsystems are started by the device and the audio service).
struct SdlSession {
    SdlSession() { SDL_Init(0); }
    ~SdlSession() { SDL_Quit(); }
    // Not copyable, since a second object would call SDL_Quit while the first still relies on SDL.
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

// The text of a script file, read whole before anything starts; nothing (and why, in reason) when the
// path is missing, a folder or unreadable.
std::optional<std::string> ReadScriptFile(const std::filesystem::path& path, std::string& reason) {
    // With an error code the status call reports a bad path through its result instead of
    // throwing, so the function can answer with a reason.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) {
        reason = "no such file";
        return std::nullopt;
    }
    // Checked separately because some platforms let a folder be opened as a stream and fail only
    // on reading, which would give a less helpful reason.
    if (std::filesystem::is_directory(status)) {
        reason = "it is a folder, not a script file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Reaching the end of the file doesn't set bad(), so an empty file is a valid script and
    // returns an empty string, not nullopt.
    if (!in.is_open() || in.bad()) {
        reason = "it cannot be read";
        return std::nullopt;
    }
    return text;
}

// Texts in the player's language (kept in the data folder's preferences), filled by `fill` from the tables,
// or left as given when the tables cannot be read. Reading them writes nothing.
template <class Texts>
Texts Translated(const std::filesystem::path& contentDir, const std::filesystem::path& dataDir, Texts texts,
                 const std::function<void(const Localization::Localization&, Texts&)>& fill) {
    try {
        Engine::Prefs settings(dataDir / "settings.json");
        const Localization::Localization localization(contentDir / "Localization", &settings);
        fill(localization, texts);
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("launcher text not translated: ") + e.what());
    }
    return texts;
}

// The launcher's texts, or the screen's English defaults.
UI::UILauncherScreen::Texts LauncherTexts(const std::filesystem::path& contentDir,
                                          const std::filesystem::path& dataDir) {
    using Texts = UI::UILauncherScreen::Texts;
    return Translated<Texts>(contentDir, dataDir, {}, [](const Localization::Localization& l, Texts& texts) {
        Texts translated;
        translated.loading = l.Translate("Launcher/loading");
        translated.noConnection = l.Translate("Info/no_internet_connection");
        translated.unsecuredEntrance = l.Translate("Info/unsecured_entrance");
        translated.exit = l.Translate("Launcher/exit");
        translated.retry = l.Translate("Launcher/retry");
        translated.playOffline = l.Translate("Launcher/play_offline");
        translated.soundOn = l.Translate("Launcher/sound_on");
        translated.soundOff = l.Translate("Launcher/sound_off");
        texts = std::move(translated);
    });
}

// The already-running panel's description and exit label; English when the tables cannot be read.
struct AlreadyRunningTexts {
    std::string description;
    std::string exit = "Exit";
};

AlreadyRunningTexts BusyFolderTexts(const std::filesystem::path& contentDir,
                                    const std::filesystem::path& dataDir, const std::string& english) {
    return Translated<AlreadyRunningTexts>(
        contentDir, dataDir, {english}, [](const Localization::Localization& l, AlreadyRunningTexts& texts) {
            texts = {l.Translate(std::string("Info/") + UI::UIAlreadyRunningPanel::DESCRIPTION_KEY),
                     l.Translate("Launcher/exit")};
        });
}

} // namespace

struct App::Impl {
    AppOptions options;
    std::ostream& out;
    std::ostream& err;
    std::function<void(AppContext&)> starter;
    std::string scriptText; // the --script file, read before the game starts
    bool replaying = false; // the script is a session recording, readied before the start

    bool LocateContent();
    int CheckContentAndExit() const;
    bool ReadScript();
    std::unique_ptr<SessionRecorder> StartRecording(Engine::Runtime& runtime) const;
    int RunGame();
    int RefuseBusyFolder(Engine::SdlRenderDevice* window);
    bool RunScript(ScriptDriver& driver) const;
    void RunHeadless(Engine::Runtime& runtime) const;
    static void FinishQuit();
    void RunWindow(Engine::Runtime& runtime, Engine::SdlRenderDevice& device, SdlInputBridge& input) const;
    bool SaveScreenshot(Engine::Runtime& runtime, Engine::RenderDevice& device,
                        const std::string& path) const;
};

// Impl is filled by position, so this list has to follow the order of its members: options,
// streams, starter, script text, replay flag.
App::App(AppOptions options, std::ostream& out, std::ostream& err)
    : _impl(std::make_unique<Impl>(Impl{std::move(options), out, err, {}, {}, false})) {}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
App::~App() = default;

// Has an effect only when called before Run. Without a starter the run shows just the launcher
// with its loading look.
void App::SetSceneStarter(std::function<void(AppContext&)> starter) {
    _impl->starter = std::move(starter);
}

// A variable that is set but empty counts as no display.
bool App::HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

int App::Run() {
    if (_impl->options.help) {
        _impl->out << AppOptions::Usage();
        return 0;
    }
    if (_impl->options.version) {
        _impl->out << "brannok " << Engine::Application::Version() << '\n';
        return 0;
    }
    if (_impl->options.checkContent) {
        return _impl->LocateContent() ? _impl->CheckContentAndExit() : 1;
    }
    // The save tools work on the data folder alone; everything else plays from the content.
    if (_impl->options.RunsSaveTool()) {
        return SaveCommands::Run(_impl->options, std::cin, _impl->out, _impl->err);
    }
    if (!_impl->LocateContent()) {
        return 1;
    }
    if (_impl->options.simulate) {
        return SimulateCommand::Run(_impl->options, _impl->out, _impl->err);
    }
    // A script that cannot run stops here, before any game (and any save) exists.
    if (!_impl->ReadScript()) {
        return 1;
    }
    if (RecordingHeader::IsRecording(_impl->scriptText)) {
        if (!RecordingReplay::Prepare(_impl->options, _impl->scriptText, _impl->out, _impl->err)) {
            return 1;
        }
        _impl->replaying = true;
    }
    if (!_impl->options.headless && !HasDisplay()) {
        _impl->out << "no display found (DISPLAY and WAYLAND_DISPLAY are not set): to open the window start "
                      "it from a desktop session, or on a machine without a screen run `xvfb-run -a brannok` "
                      "(`xvfb-run -a ./scripts/play.sh` in the source tree); running the headless demo instead"
                   << std::endl;
        _impl->options.headless = true;
        if (!_impl->options.frames && !_impl->options.seconds) {
            _impl->options.seconds = DEMO_SECONDS;
        }
        if (_impl->options.screenshot.empty()) {
            _impl->options.screenshot = DEMO_SCREENSHOT;
        }
    }
    return _impl->RunGame();
}

bool App::Impl::LocateContent() {
    std::string error;
    const auto found = ContentLocator::Locate(options.contentDir, error);
    if (!found) {
        err << "brannok: " << error << '\n';
        return false;
    }
    options.contentDir = *found;
    return true;
}

// Problems go to the error stream one per line and the verdict to the normal output, so a script
// can use either the text or the exit code.
int App::Impl::CheckContentAndExit() const {
    const auto problems = CheckContent(options.contentDir);
    for (const auto& line : problems) {
        err << line << '\n';
    }
    out << (problems.empty() ? "content ok\n" : "content has errors\n");
    return problems.empty() ? 0 : 1;
}

int App::Impl::RunGame() {
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec) {
        err << "cannot create the data folder " << options.dataDir.string() << ": " << ec.message() << '\n';
        return 1;
    }
    // Held until the run ends: a second start on the folder stops here, before it reads or writes a thing.
    DataFolderLock lock;
    const DataFolderLock::Outcome locked = lock.Acquire(options.dataDir);
    if (locked == DataFolderLock::Outcome::Failed) {
        err << "cannot start the game: " << lock.Error() << '\n';
        return 1;
    }
    if (locked == DataFolderLock::Outcome::Busy && options.headless) {
        err << "brannok: " << DataFolderLock::BusyMessage(options.dataDir) << '\n';
        return 1;
    }
    SdlSession sdl;
    std::unique_ptr<Engine::SdlRenderDevice> device;
    try {
        device = options.headless ? Engine::SdlRenderDevice::CreateHeadless()
                                  : Engine::SdlRenderDevice::CreateWindowed("Brannok", WINDOW_WIDTH,
                                                                            WINDOW_HEIGHT, options.renderer);
    } catch (const std::exception& e) {
        err << "cannot start the renderer: " << e.what() << '\n';
        return 1;
    }
    if (locked == DataFolderLock::Outcome::Busy) {
        return RefuseBusyFolder(device.get());
    }
    // Made before the runtime so that nodes being destroyed with the tree can still reach it.
    Engine::Audio audio;
    // Headless runs never probe a sound device (no pages of driver errors on a machine without one).
    audio.Open(options.headless ? Engine::AudioOutput::Silent : Engine::AudioOutput::Device);
    // Headless frames are drawn only when a screenshot needs one.
    Engine::GatedRenderDevice gated(*device);
    Engine::RenderDevice* drawTo =
        options.headless ? static_cast<Engine::RenderDevice*>(&gated) : device.get();
    // Scripts and headless runs use the manual clock, so every run of the same input is the same.
    Engine::Runtime runtime(options.headless || !options.script.empty());
    runtime.SetRenderDevice(drawTo);
    // A recording names its seed, so a recorded run always starts the sequence from it.
    if (options.seed || !options.record.empty()) {
        Engine::Random::Shared().Seed(options.seed.value_or(Engine::Random::DEFAULT_SEED));
        Engine::Random::Looks().Seed(options.seed.value_or(Engine::Random::DEFAULT_SEED));
    }
    std::unique_ptr<SessionRecorder> recorder;
    try {
        recorder = StartRecording(runtime);
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        return 1;
    }
    Engine::Application::ResetQuit();
    const Engine::QuitSignals quitSignals;

    Engine::Node& canvas = runtime.Root().Add<Engine::Node>("Canvas");
    canvas.Size = {Engine::SdlRenderDevice::CANVAS_WIDTH, Engine::SdlRenderDevice::CANVAS_HEIGHT};
    auto& launcher =
        canvas.Add<UI::UILauncherScreen>(audio, LauncherTexts(options.contentDir, options.dataDir));
    if (!starter) {
        launcher.PlayLoadingLook();
    }

    // Window events and scripted keys reach the game through the same bridge; gamepads play in a window.
    SdlInputBridge input(runtime.GetInput(), *device);
    if (!options.headless) {
        Engine::SpriteImage::SetWindowIcon(device->Window(), *UI::UIArt::AppIcon(WINDOW_ICON_SIZE));
        input.OpenGameControllers();
    }
    std::unique_ptr<ScriptDriver> driver;
    if (!options.script.empty()) {
        driver = std::make_unique<ScriptDriver>(runtime, drawTo, out);
        KeyCommands::Register(*driver, input);
        GamepadCommands::Register(*driver, input);
        ReplayCommands::Register(*driver, replaying);
        driver->SetReplaying(replaying);
        driver->SetRecorder(recorder.get());
    }
    AppContext context{options, runtime, canvas, drawTo, audio, driver.get(), recorder.get()};
    if (starter) {
        try {
            starter(context);
        } catch (const std::exception& e) {
            err << "cannot start the game: " << e.what() << '\n';
            return 1;
        }
    }

    bool ok = true;
    if (driver) {
        ok = RunScript(*driver);
    } else if (options.headless) {
        RunHeadless(runtime);
    } else {
        RunWindow(runtime, *device, input);
    }
    if (recorder) {
        recorder->Finish();
    }
    FinishQuit();
    if (ok && !options.screenshot.empty()) {
        ok = SaveScreenshot(runtime, *drawTo, options.screenshot);
    }
    return ok ? 0 : 1;
}

int App::Impl::RefuseBusyFolder(Engine::SdlRenderDevice* window) {
    const std::string message = DataFolderLock::BusyMessage(options.dataDir);
    err << "brannok: " << message << '\n';
    // The window says so in the player's language and closes with its only button (or the window's own).
    Engine::Runtime runtime(false);
    runtime.SetRenderDevice(window);
    Engine::Application::ResetQuit();
    const Engine::QuitSignals quitSignals;
    Engine::Node& canvas = runtime.Root().Add<Engine::Node>("Canvas");
    canvas.Size = {Engine::SdlRenderDevice::CANVAS_WIDTH, Engine::SdlRenderDevice::CANVAS_HEIGHT};
    const AlreadyRunningTexts texts = BusyFolderTexts(options.contentDir, options.dataDir, message);
    canvas.Add<UI::UIAlreadyRunningPanel>(texts.description, texts.exit).Show();
    SdlInputBridge input(runtime.GetInput(), *window);
    RunWindow(runtime, *window, input);
    if (!options.screenshot.empty()) {
        SaveScreenshot(runtime, *window, options.screenshot);
    }
    return 1;
}

// No script and "-" both succeed without reading anything; standard input is consumed later, in
// RunScript, while the game runs.
bool App::Impl::ReadScript() {
    if (options.script.empty() || options.script == "-") {
        return true;
    }
    std::string reason;
    auto text = ReadScriptFile(options.script, reason);
    if (!text) {
        err << "cannot read the script " << options.script << ": " << reason << '\n';
        return false;
    }
    scriptText = std::move(*text);
    return true;
}

// Returns null when no recording is asked for. A failure is thrown, and RunGame prints it and
// exits with 1.
std::unique_ptr<SessionRecorder> App::Impl::StartRecording(Engine::Runtime& runtime) const {
    if (options.record.empty()) {
        return nullptr;
    }
    std::error_code ec;
    // Compares the files themselves, so another spelling of the path or a link to the script is
    // caught as well. When the recording doesn't exist yet, the call reports an error through ec
    // and returns false, which lets the run go on.
    if (!options.script.empty() && std::filesystem::equivalent(options.record, options.script, ec)) {
        throw std::runtime_error("--record " + options.record.string() +
                                 " would overwrite the script being run");
    }
    // Uses the same fallback seed as RunGame, so the recorder is given the seed the generators
    // actually started from.
    return std::make_unique<SessionRecorder>(options.record, runtime,
                                             options.seed.value_or(Engine::Random::DEFAULT_SEED),
                                             StartingSave::Read(options.dataDir, options.configFile));
}

bool App::Impl::RunScript(ScriptDriver& driver) const {
    if (options.script == "-") {
        return driver.Run(std::cin);
    }
    std::istringstream file(scriptText);
    return driver.Run(file);
}

// A frame count takes precedence over a time. With neither, one frame still runs, so the scene is
// updated once before the run ends.
void App::Impl::RunHeadless(Engine::Runtime& runtime) const {
    if (options.frames) {
        ScriptDriver::AdvanceFrames(runtime, *options.frames);
    } else if (options.seconds) {
        ScriptDriver::Advance(runtime, *options.seconds);
    } else {
        ScriptDriver::AdvanceFrames(runtime, 1);
    }
}

void App::Impl::FinishQuit() {
    // Zero means that no signal arrived, as when a script ends or the window is closed.
    if (const int signal = Engine::QuitSignals::Received()) {
        Engine::Log::Info(std::string("Quitting on ") + Engine::QuitSignals::Name(signal));
    }
    // Every end of a run is a quit: the game saves before anything is torn down.
    Engine::Application::FinishQuit();
}

void App::Impl::RunWindow(Engine::Runtime& runtime, Engine::SdlRenderDevice& device,
                          SdlInputBridge& input) const {
    const auto frame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / options.fps));
    const auto idleFrame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / IDLE_FPS));
    auto last = Clock::now();
    int still = 0;
    while (!Engine::Application::QuitRequested()) {
        input.PumpEvents();
        const auto start = Clock::now();
        const float dt = std::min(std::chrono::duration<float>(start - last).count(), MAX_FRAME_SECONDS);
        last = start;
        runtime.Frame(dt);
        if (runtime.FrameCount() == 1) {
            // What a start-up measurement waits for: the player sees the game from here on.
            Engine::Log::Info("First frame shown");
        }
        const bool framesDone =
            options.frames && runtime.FrameCount() >= static_cast<std::uint64_t>(*options.frames);
        const bool secondsDone = options.seconds && runtime.Time() >= *options.seconds;
        if (framesDone || secondsDone) {
            break;
        }
        still = device.LastFrameChanged() ? 0 : still + 1;
        if (still >= STILL_FRAMES) {
            // Nothing moves: wait for input, or draw again after an idle frame's time.
            const auto wait =
                std::chrono::duration_cast<std::chrono::milliseconds>(start + idleFrame - Clock::now());
            SDL_WaitEventTimeout(nullptr, static_cast<int>(std::max<long>(0, wait.count())));
        } else {
            // Presenting waits for the display's refresh where the driver can (vsync); the cap holds
            // elsewhere, and on a display faster than it.
            std::this_thread::sleep_until(start + frame);
        }
    }
}

bool App::Impl::SaveScreenshot(Engine::Runtime& runtime, Engine::RenderDevice& device,
                               const std::string& path) const {
    // A failed write makes the whole run return 1, even if the game itself ran well.
    if (!ScriptDriver::TakeScreenshot(runtime, device, path)) {
        err << "cannot write the screenshot " << path << '\n';
        return false;
    }
    // Prints the full path, since a relative name such as the demo's depends on the folder the
    // program was started from.
    out << "screenshot written to " << std::filesystem::absolute(path).string() << std::endl;
    return true;
}

} // namespace Brannok
