/*
 * Runs the whole game scene on a temporary data folder, from its settings and launcher to saves
 * that a second run picks up. Each scene is created under a runtime with a manual clock and
 * started by stepping frames, after which its manager can be used. The tests cover reloading,
 * refusing bad settings, and script commands that read and save the live state.
 */
#include "core/GameScene.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/GameCommands.h"
#include "app/ScriptDriver.h"
#include "core/GameManager.h"
#include "core/GameManagerHarness.h"
#include "core/SaveCodec.h"
#include "platform/engine/Log.h"

namespace Brannok {
namespace {

// The fixed time source makes save timestamps predictable, and keeping all data in the given
// folder lets two runs share it.
GameSceneOptions Options(const Testing::TempDir& dir) {
    GameSceneOptions options;
    options.dataDir = dir.Path();
    options.contentDir = BRANNOK_CONTENT_DIR;
    options.timeSource = "fixed:1700000000";
    return options;
}

// Creates the scene and runs frames until its launcher has started the game.
GameScene& CreateStarted(Engine::Runtime& runtime, const GameSceneOptions& options) {
    GameScene& scene = GameScene::Create(runtime.Root(), options);
    // The limit of 600 frames keeps a launcher that never gets ready from hanging the test. The
    // scene is returned either way, so a caller that depends on the start should check IsStarted.
    for (int frame = 0; frame < 600 && !scene.IsStarted(); ++frame) {
        runtime.AdvanceFrames(1);
    }
    return scene;
}

TEST(GameSceneTest, TheSecondRunOnOneDataDirLoadsWhatTheFirstSaved) {
    Testing::TempDir dir;
    std::string firstState;
    {
        // The inner scope ends the first run, destroying its scene and runtime, before the second
        // opens the same folder.
        Engine::Runtime runtime(true);
        Engine::LogCapture capture;
        GameScene& scene = CreateStarted(runtime, Options(dir));
        ASSERT_TRUE(scene.IsStarted());
        EXPECT_TRUE(capture.Contains("New save"));
        scene.Manager().AddMoney(321);
        runtime.Advance(25); // one autosave
        firstState = SaveCodec::ToText(scene.Manager().GameState());
    }
    Engine::Runtime runtime(true);
    Engine::LogCapture capture;
    GameScene& scene = CreateStarted(runtime, Options(dir));
    // The first run saved three times (the new shop, loading, the autosave), the third also to both
    // clouds with the same play time, so the cloud copy wins the tie.
    EXPECT_TRUE(capture.Contains("Loaded cloud save"));
    EXPECT_FALSE(capture.Contains("New save"));
    const PlayerState& player = scene.Manager().GameState().PlayerState;
    EXPECT_EQ(player.Money, 321);
    // The first run played 25 s but last saved at 20 s, and it ended without a quit, so the
    // remaining 5 s are not in any copy.
    EXPECT_NEAR(player.PlaytimeSeconds, 20.0f, 0.1f);
    // This run's fixed clock starts where the first run's did, 20 s behind its last save: the clock holds
    // at the save's time rather than going back.
    EXPECT_EQ(player.LastSaveTimestamp, 1700000020);
}

TEST(GameSceneTest, BadSettingsAreRefusedWithAClearMessage) {
    Testing::TempDir dir;
    Engine::Runtime runtime(true);
    GameSceneOptions options = Options(dir);
    options.timeSource = "fixed:soon";
    EXPECT_THROW(GameScene::Create(runtime.Root(), options), std::runtime_error);
    // Clears the bad time source so that the next refusal can come only from the config file.
    options.timeSource = "";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Create reads it.
    std::ofstream(dir.Path() / "config.json") << R"({"hash": "too-short"})";
    try {
        GameScene::Create(runtime.Root(), options);
        FAIL() << "a malformed masking key was accepted";
    } catch (const std::runtime_error& e) {
        // The message has to name the setting at fault by its path in the config file.
        EXPECT_NE(std::string(e.what()).find("/hash"), std::string::npos);
    }
}

TEST(GameSceneTest, ScriptCommandsReadAndSaveTheLiveStateAfterAMinuteOfPlay) {
    Testing::TempDir dir;
    Engine::Runtime runtime(true);
    GameScene& scene = CreateStarted(runtime, Options(dir));
    std::ostringstream out;
    ScriptDriver driver(runtime, nullptr, out);
    // Must come before Run, as it gives the driver the commands that work on this manager.
    GameCommands::Register(driver, scene.Manager());
    std::istringstream script(R"(wait 60
expect-state PlayerState.Money == 0
expect-state PlayerState.Experience == 0
expect-state PlayerState.PlaytimeSeconds >= 59.9
expect-state PlayerState.PlaytimeSeconds <= 60.1
expect-state PlayerState.CurrentCave == C001
state PlayerState.Stats.BlockDestroyed
state PlayerState.CaveStates.0
save
dump-state
)");
    EXPECT_TRUE(driver.Run(script)) << out.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("ok state PlayerState.Stats.BlockDestroyed -> 0"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Id":"C001","Level":1,"DifficultyMultiplier":1.0)"), std::string::npos) << text;
    const std::size_t dump = text.find("ok dump-state -> ");
    ASSERT_NE(dump, std::string::npos);
    // 17 is the length of the marker "ok dump-state -> ", so the JSON starts right after it and
    // runs to the end of that line.
    const std::string json = text.substr(dump + 17, text.find('\n', dump) - dump - 17);
    // No frame runs between the dump and this comparison, so the live state must still be equal.
    EXPECT_EQ(SaveCodec::FromText(json), scene.Manager().GameState());

    // The money is 0, so the expectation does not hold, and that must make Run return false.
    std::istringstream bad("expect-state PlayerState.Money > 5\n");
    EXPECT_FALSE(driver.Run(bad));
    // A path that does not exist in the state counts as a failed command too, not as an empty
    // value.
    std::istringstream unknown("state PlayerState.Nope\n");
    EXPECT_FALSE(driver.Run(unknown));
}

} // namespace
} // namespace Brannok
