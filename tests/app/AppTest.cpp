/*
 * Runs the whole application in-process, from parsed options to exit status, and judges it by its
 * output streams, log, files and frame counts. Each test works in its own temporary folder, which
 * holds the game data too, and passes its arguments through Options. Where a test needs to see
 * inside a run, it installs a scene starter, which receives the running context before the first
 * frame and can add nodes or subscriptions there. Current folder, environment and quit state
 * belong to the process, so tests that change them must restore them.
 */
#include "app/App.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "app/AppContext.h"
#include "app/AppOptions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Image.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"

namespace fs = std::filesystem;

namespace {

// A temporary working folder, removed afterwards; the process's current folder moves into it.
struct TempDir {
    fs::path path;
    // Read by the member initialiser, before the constructor body moves the process into the new
    // folder.
    fs::path previous = fs::current_path();
    TempDir() {
        // The running test's name keeps the folders of different tests apart.
        path =
            fs::temp_directory_path() /
            ("brannok-app-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, since some tests check that a
        // folder was not made.
        fs::remove_all(path);
        fs::create_directories(path);
        fs::current_path(path);
    }
    ~TempDir() {
        // Leaves the folder before deleting it, so that the process is not left in a folder that
        // no longer exists.
        fs::current_path(previous);
        fs::remove_all(path);
    }
};

// Unsets an environment variable for the scope, restoring it (set or unset) afterwards.
struct UnsetEnv {
    std::string name;
    std::optional<std::string> saved;
    explicit UnsetEnv(std::string n) : name(std::move(n)) {
        // The value is copied into a string because the pointer may not survive the unsetenv
        // below. A variable that is set but empty is still saved, and so comes back as set.
        if (const char* v = std::getenv(name.c_str())) {
            saved = v;
        }
        unsetenv(name.c_str());
    }
    ~UnsetEnv() {
        if (saved) {
            setenv(name.c_str(), saved->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
};

// Parses the arguments with the data folder pointed into the temporary one, so a run does not
// touch the player's real data. The folder itself is not created here, which lets tests check
// whether the run made it.
Brannok::AppOptions Options(const TempDir& dir, std::vector<std::string> args) {
    args.push_back("--data-dir");
    args.push_back((dir.path / "data").string());
    std::string error;
    auto options = Brannok::AppOptions::Parse(args, error);
    EXPECT_TRUE(options) << error;
    return *options;
}

// Runs its action once, in the Update of the given frame.
class ActAtFrame : public Engine::Node {
public:
    ActAtFrame(std::uint64_t frame, std::function<void()> action)
        : Engine::Node("ActAtFrame"), _frame(frame), _action(std::move(action)) {}
    void Update(float) override {
        if (Engine::Runtime::Current()->FrameCount() == _frame) {
            _action();
        }
    }

private:
    std::uint64_t _frame;
    std::function<void()> _action;
};

} // namespace

// No --headless is given: the run has to find out by itself that there is no display, and still
// ends with status 0.
TEST(App, WithoutADisplaySaysHowToGetOneAndWritesTheDemoScreenshot) {
    TempDir dir;
    // Both variables go, since either one could announce a display, X11 or Wayland.
    UnsetEnv display("DISPLAY"), wayland("WAYLAND_DISPLAY");
    std::ostringstream out, err;
    Brannok::App app(Options(dir, {"--frames", "5"}), out, err);
    EXPECT_EQ(app.Run(), 0) << err.str();
    EXPECT_NE(out.str().find("no display found"), std::string::npos);
    EXPECT_NE(out.str().find("xvfb-run -a ./scripts/play.sh"), std::string::npos);
    const fs::path demo = dir.path / "brannok-demo.png";
    EXPECT_NE(out.str().find(demo.string()), std::string::npos) << out.str();
    SDL_Surface* shot = IMG_Load(demo.string().c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 720);
    EXPECT_EQ(shot->h, 1280);
    // Headless frames are drawn only for the screenshot; an undrawn surface is all zeros, while the
    // launcher, even under its fading black cover, leaves no pixel exactly black.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB888, 0);
    // This format takes 32 bits a pixel, so the rows follow each other without padding and one
    // flat index reaches every pixel.
    const auto* px = static_cast<const Uint32*>(rgb->pixels);
    int lit = 0;
    for (int i = 0; i < rgb->w * rgb->h; ++i) {
        // The mask drops the unused top byte, leaving red, green and blue.
        lit += (px[i] & 0xFFFFFFu) != 0 ? 1 : 0;
    }
    // More than 460800 of the 921600 pixels must have some colour, so a few stray lit ones are not
    // enough.
    EXPECT_GT(lit, 720 * 1280 / 2);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(shot);
    EXPECT_TRUE(fs::is_directory(dir.path / "data"));
}

TEST(App, ScriptRunsAgainstTheLauncherAndFailuresExitNonZero) {
    TempDir dir;
    struct Case {
        std::string script;
        int status;
        std::string lastLine;
    };
    // The cases share one data folder. The first switches the sound off, yet the second expects to
    // find "Sound: on", so the switch must not carry over from that run to the next. The number in
    // "fail 1" is the script's line.
    const Case cases[] = {
        {"wait 0.5\nclick Canvas/LauncherScreen/SoundButton\nexpect-text "
         "Canvas/LauncherScreen/SoundButton/Label "
         "Sound: off\n",
         0, "ok expect-text Canvas/LauncherScreen/SoundButton/Label Sound: off"},
        {"expect-text Canvas/LauncherScreen/SoundButton/Label Sound: off\n", 1,
         "fail 1: Canvas/LauncherScreen/SoundButton/Label shows \"Sound: on\", expected \"Sound: off\""},
        {"tap-dance\n", 1, "fail 1: unknown command \"tap-dance\""},
    };
    for (const auto& c : cases) {
        std::ofstream(dir.path / "run.txt") << c.script;
        std::ostringstream out, err;
        Brannok::App app(Options(dir, {"--headless", "--script", (dir.path / "run.txt").string()}), out, err);
        EXPECT_EQ(app.Run(), c.status) << out.str() << err.str();
        std::string last, line;
        // Keeps the last complete line of the output, where the script's final result stands.
        for (std::istringstream lines(out.str()); std::getline(lines, line);) {
            last = line;
        }
        EXPECT_EQ(last, c.lastLine);
    }
}

TEST(App, AScriptThatCannotBeReadStopsBeforeTheGameStarts) {
    TempDir dir;
    fs::create_directories(dir.path / "scripts");
    // The names are relative and resolve because TempDir moved the process into its folder. The
    // messages repeat them as typed.
    const std::pair<std::string, std::string> cases[] = {
        {"no-such-script.txt", "cannot read the script no-such-script.txt: no such file\n"},
        {"scripts", "cannot read the script scripts: it is a folder, not a script file\n"},
    };
    for (const auto& [script, message] : cases) {
        std::ostringstream out, err;
        Brannok::App app(Options(dir, {"--headless", "--script", script}), out, err);
        int starts = 0;
        // Counts starts instead of building a scene, so a count of 0 shows that the run ended
        // before it got there.
        app.SetSceneStarter([&](Brannok::AppContext&) { ++starts; });
        EXPECT_EQ(app.Run(), 1) << script;
        EXPECT_EQ(err.str(), message);
        EXPECT_EQ(starts, 0) << "the game started for " << script;
        // The script has to be checked before the data folder is created, or a mistyped name would
        // leave an empty folder behind.
        EXPECT_FALSE(fs::exists(dir.path / "data")) << "a data folder was made for " << script;
    }
}

TEST(App, VersionAndMissingContentEndTheRunBeforeAnythingStarts) {
    TempDir dir;
    std::ostringstream out, err;
    Brannok::App version(Options(dir, {"--version"}), out, err);
    EXPECT_EQ(version.Run(), 0);
    EXPECT_EQ(out.str(), "brannok " + Engine::Application::Version() + "\n");

    fs::create_directories(dir.path / "empty");
    // A normal run and a content check must both stop with the same message. The folder named here
    // exists but is empty, so it is the absence of GameData.json that is reported.
    for (std::vector<std::string> args : {std::vector<std::string>{"--headless"}, {"--check-content"}}) {
        args.insert(args.end(), {"--content", (dir.path / "empty").string()});
        std::ostringstream runOut, runErr;
        Brannok::App app(Options(dir, args), runOut, runErr);
        int starts = 0;
        app.SetSceneStarter([&](Brannok::AppContext&) { ++starts; });
        EXPECT_EQ(app.Run(), 1) << args[0];
        EXPECT_EQ(runErr.str(), "brannok: no game content (a folder with GameData.json) in " +
                                    (dir.path / "empty").string() +
                                    " (--content): name the folder with --content DIR or BRANNOK_CONTENT=DIR\n");
        EXPECT_EQ(starts, 0);
        EXPECT_FALSE(fs::exists(dir.path / "data")) << "a data folder was made for " << args[0];
    }
}

TEST(App, SceneStarterRunsOnceWithTheCanvasBeforeTheFirstFrame) {
    TempDir dir;
    // As on a machine without a sound card: a headless run must not even try the device.
    UnsetEnv audioDriver("SDL_AUDIODRIVER");
    // Set after UnsetEnv has saved the old value, which its destructor brings back at the end of
    // the test.
    setenv("SDL_AUDIODRIVER", "no_such_sound_card", 1);
    Engine::LogCapture log;
    std::ostringstream out, err;
    Brannok::App app(Options(dir, {"--headless", "--frames", "3", "--screenshot", "shot.png"}), out, err);
    int calls = 0;
    // The expectations inside run only if the starter is called, which is why the calls are
    // counted and checked after the run.
    app.SetSceneStarter([&](Brannok::AppContext& context) {
        ++calls;
        EXPECT_EQ(context.canvas.Name(), "Canvas");
        EXPECT_NE(context.canvas.Find("LauncherScreen"), nullptr);
        EXPECT_EQ(context.script, nullptr);
        EXPECT_NE(context.device, nullptr);
        EXPECT_FALSE(context.audio.HasSound());
        // Stronger than having no sound: SDL's audio subsystem must not have been initialised at
        // all.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        context.canvas.Add<Engine::Node>("GameScene");
    });
    EXPECT_EQ(app.Run(), 0) << err.str();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(fs::exists(dir.path / "shot.png"));
    EXPECT_FALSE(log.ContainsFragment("sound device"));
}

TEST(App, EveryWayARunEndsIsOneQuitThatRunsTheQuitHandlersOnce) {
    TempDir dir;
    // The second wait is there to be cut off; if the quit did not end the run, its "ok" line would
    // appear in the output.
    std::ofstream(dir.path / "quit.txt") << "wait 1\nquit\nwait 1000\n";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::function<void()> actAtFrame30; // what ends the run, if not its own end
        std::uint64_t lastFrame;
        const char* logged;
    };
    // The first three runs would last 100000 seconds, so only the action at frame 30 can end them
    // in time. std::raise returns after the signal handler has run, so the quit is expected in
    // that same frame. The script's quit follows a wait of one second, which is 60 headless
    // frames.
    const Case cases[] = {
        {"a quit request (the window's close button, the quit confirmation)",
         {"--headless", "--seconds", "100000"},
         [] { Engine::Application::Quit(); },
         30,
         nullptr},
        {"SIGTERM",
         {"--headless", "--seconds", "100000"},
         [] { std::raise(SIGTERM); },
         30,
         "Quitting on SIGTERM"},
        {"SIGINT",
         {"--headless", "--seconds", "100000"},
         [] { std::raise(SIGINT); },
         30,
         "Quitting on SIGINT"},
        {"the driver's quit", {"--headless", "--script", (dir.path / "quit.txt").string()}, {}, 60, nullptr},
        {"the end of a fixed run", {"--headless", "--frames", "5"}, {}, 5, nullptr},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        Brannok::App app(Options(dir, c.args), out, err);
        // Filled in by the starter, which runs before the first frame and so before the quit
        // handler below reads it.
        Engine::Runtime* runtime = nullptr;
        app.SetSceneStarter([&](Brannok::AppContext& context) {
            runtime = &context.runtime;
            if (c.actAtFrame30) {
                context.canvas.Add<ActAtFrame>(30, c.actAtFrame30);
            }
        });
        std::vector<std::uint64_t> quitAtFrames;
        // The subscription lives for one case only, so each case counts its own quits.
        const Engine::Subscription quit =
            Engine::Application::OnQuit([&] { quitAtFrames.push_back(runtime->FrameCount()); });
        Engine::LogCapture log;
        EXPECT_EQ(app.Run(), 0) << c.name << ": " << err.str();
        // Comparing the whole list checks number and moment together: a handler run twice at frame
        // 30 would give {30, 30} and fail against {30}.
        EXPECT_EQ(quitAtFrames, std::vector<std::uint64_t>{c.lastFrame}) << c.name;
        if (c.logged != nullptr) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.name;
        }
        EXPECT_EQ(out.str().find("ok wait 1000"), std::string::npos) << c.name;
    }
    // The quit state is shared by the process; without the reset, the quits asked for here could
    // reach the tests that follow.
    Engine::Application::ResetQuit();
}

namespace {

// A picture that changes colour every frame, so every frame looks new.
class Flicker : public Engine::Node {
public:
    Flicker() : Engine::Node("Flicker") {}
    void Update(float) override {
        _dark = !_dark;
        _image->SetColor(_dark ? Engine::Color{0, 0, 0, 1} : Engine::Color{1, 1, 1, 1});
    }

private:
    // Adding a child in a member initialiser works because the Node base is already built by then.
    Engine::Image* _image = &Add<Engine::Image>("Picture");
    bool _dark = false;
};

} // namespace

// A window's frames: at most the frame cap a second while something moves, and a slow trickle once nothing
// has moved for a while. Upper bounds only, which a slow or loaded machine meets all the more.
TEST(App, AWindowDrawsAtMostItsFrameCapAndSlowsDownWhenNothingMoves) {
    TempDir dir;
    // Saves the variable so that the made-up display set next does not outlast the test.
    UnsetEnv display("DISPLAY");
    setenv("DISPLAY", ":0", 1); // the tests' SDL video driver is the dummy one: no server is needed
    struct Case {
        const char* what;
        bool moving;
        std::vector<std::string> args;
        std::uint64_t mostFrames;
    };
    // The bounds leave some slack: 33 where 30 frames are due, and 55 where 30 + 20 are due.
    // Drawing at 60 a second throughout would take about 150 frames in the 2.5 seconds of the
    // still case, far over its bound.
    const Case cases[] = {
        // 30 frames a second for a second.
        {"moving, capped at 30", true, {"--fps", "30", "--seconds", "1"}, 33},
        // The still frames first (30 at 60 a second, half a second), then about 10 a second.
        {"still", false, {"--seconds", "2.5"}, 30 + 2 * 10 + 5},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--renderer", "software"});
        Brannok::App app(Options(dir, args), out, err);
        std::uint64_t frames = 0;
        Engine::Subscription counted;
        app.SetSceneStarter([&](Brannok::AppContext& context) {
            // Hides the launcher so that only the picture added below decides whether anything
            // moves.
            context.canvas.Find("LauncherScreen")->SetActive(false);
            if (c.moving) {
                context.canvas.Add<Flicker>();
            } else {
                context.canvas.Add<Engine::Image>("Still");
            }
            // Kept in a variable outside the starter, since the subscription has to last through
            // the whole run and not just this call.
            counted = context.runtime.onFrameStarted.Subscribe([&frames](float) { ++frames; });
        });
        ASSERT_EQ(app.Run(), 0) << c.what << ": " << err.str();
        EXPECT_LE(frames, c.mostFrames) << c.what;
        // A run that drew nothing would meet the upper bound too, so at least one frame is
        // required.
        EXPECT_GT(frames, 0u) << c.what;
    }
}
