/*
 * Runs the start of the game from the launcher's first frame to the started scene and checks what
 * the player sees on the way. LauncherRun joins a hand-stepped runtime, the launcher screen and a
 * loopback time service; Play() steps frames and records the bar, while the cases switch the
 * service on or raise a panel's buttons between the steps. The remaining cases start the game more
 * than once in one folder, so that what an earlier run saved decides what a later run shows.
 */
#include "services/LauncherController.h"

#include <atomic>
#include <fstream>

#include <gtest/gtest.h>
#ifdef BRANNOK_HAVE_HTTPLIB
#include <httplib.h>
#endif

#include "core/GameScene.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Button.h"
#include "platform/engine/Log.h"
#include "platform/engine/Text.h"
#include "ui/ServicesGame.h"
#include "ui/UILauncherScreen.h"
#include "ui/launcher/UINoInternetConnectionPanel.h"
#include "ui/version/UINewVersionPanel.h"
#include "ui/version/UIUpdatesPanel.h"

namespace Brannok {
namespace {

#ifdef BRANNOK_HAVE_HTTPLIB
// A time service that answers 503 until told to answer with a time.
class TimeService {
public:
    TimeService() {
        _server.Get("/api/ip", [this](const httplib::Request&, httplib::Response& res) {
            if (!answering) {
                res.status = 503;
                return;
            }
            res.set_content(R"({"unixtime": 1700000000})", "application/json");
        });
        // The port is bound before the thread starts, so Url() names the real port as soon as the
        // constructor returns.
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    ~TimeService() {
        _server.stop();
        _thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

    // Atomic because the test's thread sets it while the server's thread reads it.
    std::atomic<bool> answering{false};

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
};

// The game scene with the launcher screen as its view, on a time service that answers when told.
struct LauncherRun {
    // Members are destroyed in reverse order, so the runtime and its scene go before the time
    // service and the folder they use.
    Testing::TempDir dir;
    TimeService time;
    Engine::Runtime runtime{true};
    Engine::Audio audio;
    UI::UILauncherScreen* screen = nullptr;
    GameScene* scene = nullptr;
    // The bar's fill after each frame, gathered over all Play() calls of the run.
    std::vector<float> fills;

    LauncherRun() {
        screen = &runtime.Root().Add<UI::UILauncherScreen>(audio);
        GameSceneOptions options;
        options.dataDir = dir.Path();
        options.contentDir = BRANNOK_CONTENT_DIR;
        options.timeSource = time.Url();
        scene = &GameScene::Create(runtime.Root(), options);
        scene->Launcher().SetView(screen);
    }

    // Runs frames for the game seconds, pausing each frame so the time service's answers arrive as they
    // would; a longer pause leaves a busy machine room for an answer that must land within a few frames.
    void Play(double seconds, std::chrono::microseconds pause = std::chrono::microseconds(1000)) {
        // Sixty frames make a game second and the cast drops a part frame: 14.9 s runs 894 frames.
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            runtime.AdvanceFrames(1);
            fills.push_back(scene->Launcher().Fill());
            std::this_thread::sleep_for(pause);
        }
    }
};

TEST(LauncherControllerTest, ATimeAnswerAfter14SecondsStartsTheGameWithTheBarOnlyGrowing) {
    LauncherRun run;
    run.Play(14);
    EXPECT_FALSE(run.scene->IsStarted());
    EXPECT_FLOAT_EQ(run.scene->Launcher().Fill(), 0.25f);
    run.time.answering = true;
    // One second is left before the fifteen-second limit: 60 frames at 5 ms give the answer at
    // least 0.3 s of real time to land.
    run.Play(4, std::chrono::microseconds(5000));
    EXPECT_TRUE(run.scene->IsStarted());
    EXPECT_TRUE(run.scene->Launcher().HandedOver());
    EXPECT_FALSE(run.scene->Launcher().ShowedNoConnection());
    EXPECT_FALSE(run.screen->ActiveSelf());
    EXPECT_FLOAT_EQ(run.fills.back(), 1.0f);
    // The readings cover both Play() calls, so a drop at the moment the answer arrives would show
    // as well.
    for (std::size_t i = 1; i < run.fills.size(); ++i) {
        ASSERT_GE(run.fills[i], run.fills[i - 1]) << "frame " << i;
    }
}

TEST(LauncherControllerTest, NoAnswerIn15SecondsShowsThePanelWhichWaitsForThePlayersChoice) {
    LauncherRun run;
    // 894 frames end just short of the limit and 72 more end at 16.1 s, so the two checks stand on
    // either side of 15 s.
    run.Play(14.9);
    EXPECT_FALSE(run.screen->NoConnectionPanel().IsOpened());
    run.Play(1.2);
    EXPECT_TRUE(run.scene->Launcher().ShowedNoConnection());
    EXPECT_TRUE(run.screen->NoConnectionPanel().IsOpened());
    // The searched text is a backslash followed by an n, so this catches an escape shown to the
    // player instead of a line break.
    EXPECT_EQ(run.screen->NoConnectionPanel().Description().GetText().find("\\n"), std::string::npos);
    // An answer while the panel is open changes nothing until the player chooses; Retry then goes on.
    run.time.answering = true;
    run.Play(5);
    EXPECT_FALSE(run.scene->IsStarted());
    EXPECT_TRUE(run.screen->NoConnectionPanel().IsOpened());
    run.screen->NoConnectionPanel().RetryButton().onClick.Raise();
    run.Play(3, std::chrono::microseconds(5000));
    EXPECT_TRUE(run.scene->IsStarted());
    EXPECT_FALSE(run.scene->Launcher().IsPlayingOffline());
    EXPECT_FALSE(run.scene->Manager().IsPlayingOffline());
}

TEST(LauncherControllerTest, RetryWatchesFifteenSecondsMoreAndPlayOfflineStartsTheGameWithoutTheTime) {
    LauncherRun run;
    run.Play(16);
    ASSERT_TRUE(run.scene->Launcher().IsWaitingForChoice());
    run.screen->NoConnectionPanel().Close(); // Esc is Retry
    run.Play(1);
    EXPECT_FALSE(run.scene->Launcher().IsWaitingForChoice());
    // With the second above this makes 15.5 s since the retry, so the panel is back after a full
    // new wait counted from the choice.
    run.Play(14.5);
    EXPECT_TRUE(run.scene->Launcher().IsWaitingForChoice());
    run.screen->NoConnectionPanel().PlayOfflineButton().onClick.Raise();
    run.Play(3);
    ASSERT_TRUE(run.scene->IsStarted());
    EXPECT_TRUE(run.scene->Launcher().HandedOver());
    EXPECT_TRUE(run.scene->Manager().IsPlayingOffline());
    // The count is read here and again after the late answer, so a reload from either would be
    // noticed.
    EXPECT_EQ(run.scene->Launcher().LoadCount(), 0);
    // The time keeps being asked for; its late answer ends offline play and touches nothing else.
    run.time.answering = true;
    run.Play(3, std::chrono::microseconds(5000));
    EXPECT_TRUE(run.scene->ServerTime().HasTime());
    EXPECT_FALSE(run.scene->Manager().IsPlayingOffline());
    EXPECT_EQ(run.scene->Launcher().LoadCount(), 0);
}
#endif

TEST(LauncherControllerTest, AnUnreachableCloudDatabaseFallsBackToTheLocalSave) {
    Testing::TempDir dir;
    GameSceneOptions options;
    options.dataDir = dir.Path();
    options.contentDir = BRANNOK_CONTENT_DIR;
    options.timeSource = "fixed:1700000000";
    // Gives up after 3000 frames, at least 1.5 s of real pauses, and returns the scene started or
    // not; the callers check IsStarted().
    auto startScene = [&options](Engine::Runtime& runtime) -> GameScene& {
        GameScene& scene = GameScene::Create(runtime.Root(), options);
        for (int frame = 0; frame < 3000 && !scene.IsStarted(); ++frame) {
            runtime.AdvanceFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return scene;
    };
    {
        // The inner block ends the first game before the second opens the same folder.
        Engine::Runtime runtime(true);
        GameScene& scene = startScene(runtime);
        ASSERT_TRUE(scene.IsStarted());
        scene.Manager().AddMoney(321);
        scene.Manager().SaveGame();
    }
    // The stream is a temporary, closed at the end of the statement, so the settings are on disk
    // before the second game starts.
    std::ofstream(dir.Path() / "config.json")
        << R"({"backendUrl": "http://127.0.0.1:1", "backendUser": "miner",
        "backendPassword": "hunter2-secret"})";
    Engine::LogCapture capture;
    Engine::Runtime runtime(true);
    GameScene& scene = startScene(runtime);
    ASSERT_TRUE(scene.IsStarted());
    EXPECT_TRUE(capture.ContainsFragment("SignInAnonymously encountered an error: "));
    // The first run's third save reached the platform copy too, which wins the tie; either way the game
    // plays on from this machine's copies.
    EXPECT_EQ(scene.Manager().GameState().PlayerState.Money, 321);
    EXPECT_FALSE(capture.ContainsFragment("hunter2-secret"));
}

// Writes the published version into the embedded cloud store of the folder.
void Publish(const Testing::TempDir& dir, const std::string& version) {
    std::filesystem::create_directories(dir.Path() / "cloud" / "Settings");
    // The added quotes make the file a JSON string.
    std::ofstream(dir.Path() / "cloud" / "Settings" / "AppVersion.json") << "\"" << version << "\"";
}

TEST(VersionPanelsTest, ANewerPublishedVersionIsAnnouncedAndTheUpdatesShowOncePerVersion) {
    auto dir = std::make_shared<Testing::TempDir>();
    Publish(*dir, "1.10.0");
    {
        Testing::ServicesGame first(dir);
        EXPECT_TRUE(first.Panel<UI::UINewVersionPanel>().IsOpened());
        EXPECT_FALSE(first.Panel<UI::UIUpdatesPanel>().IsOpened()) << "a first-time player has one cave";
        // A second cave in the save makes the next run a returning player, for whom the updates
        // open.
        first.scene->Manager().GetCaveState("C002");
        first.scene->Manager().SaveGame();
    }
    Publish(*dir, "0.1.0");
    {
        Testing::ServicesGame second(dir);
        EXPECT_FALSE(second.Panel<UI::UINewVersionPanel>().IsOpened());
        auto& updates = second.Panel<UI::UIUpdatesPanel>();
        ASSERT_TRUE(updates.IsOpened());
        ASSERT_GE(updates.RowCount(), 1u);
        EXPECT_EQ(updates.RowTitle(0), "Version 0.1.0");
        EXPECT_TRUE(
            second.Run("wait 2\nclick Canvas/UIManager/Panels/UpdatesPanel/Window/CloseButton\nwait 0.5\n"))
            << second.out.str();
        EXPECT_FALSE(updates.IsOpened());
        EXPECT_EQ(second.State().ViewedVersionUpdate, "0.1.0");
        // Puts the viewed version into the save, which is what the third run goes by.
        second.scene->Manager().SaveGame();
    }
    Testing::ServicesGame third(dir);
    EXPECT_FALSE(third.Panel<UI::UIUpdatesPanel>().IsOpened());
}

} // namespace
} // namespace Brannok
