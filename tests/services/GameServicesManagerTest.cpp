/*
 * Drives GameServicesManager over a LocalGameServices profile in a scratch folder and checks what
 * ends up stored there. The calls take effect before they return, so the tests run no frames
 * between a call and its check. Order matters: a save is written once the saved game has been
 * opened, and achievements count once the player has signed in. A second manager or a second
 * LocalGameServices on the same folder plays the part of the next run.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "core/GameManagerHarness.h"
#include "platform/engine/Log.h"

namespace Brannok {
namespace {

TEST(GameServicesManagerTest, WritesOnlyAfterTheSavedGameWasOpened) {
    Testing::TempDir dir;
    Sdk::LocalGameServices services(dir.Path());
    Engine::Runtime runtime(true);
    auto& manager = runtime.Root().Add<GameServicesManager>(services);
    // Nothing has been opened yet, so this save is dropped; the profile is read directly to
    // confirm it.
    manager.SaveGame({1, 2, 3}, 10);
    EXPECT_FALSE(services.Open("game_state").game.has_value());

    bool signedIn = false;
    manager.SignIn([&](bool ok) { signedIn = ok; });
    EXPECT_TRUE(signedIn && manager.IsSignedIn());
    int callbacks = 0;
    manager.OpenSavedGame("game_state", [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    // Opening an empty profile gives no data but still counts as opened, so the next save is
    // written.
    EXPECT_FALSE(manager.Data().has_value());
    Engine::LogCapture capture;
    manager.SaveGame({1, 2, 3}, 42);
    EXPECT_TRUE(capture.Contains("Save Game CLOUD (GameServices)"));
    EXPECT_TRUE(capture.Contains("Save Game CLOUD (GameServices) Completed: Success"));

    // This manager never saved anything itself, so the bytes it opens come from the profile.
    auto& nextRun = runtime.Root().Add<GameServicesManager>(services);
    nextRun.OpenSavedGame("game_state", [] {});
    EXPECT_EQ(nextRun.Data(), std::optional<std::vector<std::uint8_t>>({1, 2, 3}));
    EXPECT_EQ(services.Open("game_state").game->playedSeconds, 42);
}

TEST(GameServicesManagerTest, AnUnreadableProfileKeepsDataAbsentAndStillCallsBack) {
    Testing::TempDir dir;
    Sdk::LocalGameServices services(dir.Path());
    std::string error;
    std::int64_t revision = 0;
    // A valid game is stored first, so the failure below comes from the damaged file and not from
    // an empty profile.
    ASSERT_EQ(services.Commit("game_state", {9}, 1, revision, error),
              Sdk::LocalGameServices::CommitOutcome::Written);
    // The temporary stream closes at the end of this statement, so the bad text is in the file
    // before the profile is opened.
    std::ofstream(dir.Path() / "game_state.meta.json") << "not json";
    Engine::Runtime runtime(true);
    auto& manager = runtime.Root().Add<GameServicesManager>(services);
    Engine::LogCapture capture;
    int callbacks = 0;
    manager.OpenSavedGame("game_state", [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(manager.Data().has_value());
    EXPECT_TRUE(capture.ContainsFragment("OpenSavedGame (GameServices): Failure"));
}

} // namespace
} // namespace Brannok

namespace Brannok {
namespace {

TEST(GameServicesManagerTest, AchievementsAndScoresKeepTheirBestAcrossRunsOnlyWhenSignedIn) {
    Testing::TempDir dir;
    Sdk::LocalGameServices services(dir.Path());
    Engine::Runtime runtime(true);
    auto& manager = runtime.Root().Add<GameServicesManager>(services);
    // Sent before the sign-in, so even a full 100 percent leaves no entry.
    manager.ReportAchievementProgress("first_cave", 100);
    EXPECT_TRUE(services.Achievements().empty());

    manager.SignIn([](bool) {});
    manager.ReportAchievementProgress("first_cave", 40);
    // 250 is stored as 100, and the 10 that follows does not lower it: the reports 40, 250, 10 end
    // as a single entry at 100.
    manager.ReportAchievementProgress("first_cave", 250);
    manager.ReportAchievementProgress("first_cave", 10);
    manager.ReportScore(7, "cave_level");
    manager.ReportScore(5, "cave_level");

    // A new object on the same folder shows that the results were written to disk and not just
    // held in memory.
    Sdk::LocalGameServices nextRun(dir.Path());
    ASSERT_EQ(nextRun.Achievements().size(), 1u);
    EXPECT_EQ(nextRun.Achievements()[0].percent, 100);
    EXPECT_GT(nextRun.Achievements()[0].unlockedAt, 0);
    ASSERT_EQ(nextRun.Scores().size(), 1u);
    EXPECT_EQ(nextRun.Scores()[0].best, 7);
}

} // namespace
} // namespace Brannok

namespace Brannok {
namespace {

TEST(GameServicesManagerTest, AnOutdatedWriteKeepsTheLongerPlayedCopyWhileTheGamesOwnWritesGoThrough) {
    Testing::TempDir dir;
    Sdk::LocalGameServices services(dir.Path());
    Engine::Runtime runtime(true);
    // Two games on one profile, both opened before either wrote.
    auto& first = runtime.Root().Add<GameServicesManager>(services);
    auto& second = runtime.Root().Add<GameServicesManager>(services);
    first.OpenSavedGame("game_state", [] {});
    second.OpenSavedGame("game_state", [] {});
    // This write leaves the first manager with an outdated view of the profile, so its save at 150
    // s is compared with the stored 300 s and loses.
    second.SaveGame({2}, 300);
    Engine::LogCapture capture;
    first.SaveGame({1}, 150);
    EXPECT_TRUE(capture.Contains("Save Game CLOUD (GameServices) Completed: KeptLongerPlayedCopy"));
    struct Step {
        std::vector<std::uint8_t> data;
        int played;
        std::vector<std::uint8_t> stored;
        std::int64_t storedPlayed;
    };
    // The steps build on each other and must keep their order. 200 s is below 300 s, so {2} stays;
    // 400 s is above it, so {3} is written and the stored copy is now the first game's own. That
    // is why 50 s may then replace 400 s: play time decides only against another game's copy.
    const Step steps[] = {
        {{1}, 200, {2}, 300}, // still behind the other game's copy
        {{3}, 400, {3}, 400}, // now ahead: written
        {{4}, 50, {4}, 50},   // this game's own copy, shorter after an import: written as it stands
    };
    for (const Step& step : steps) {
        first.SaveGame(step.data, step.played);
        const auto stored = services.Open("game_state");
        // Stops the test here if no game is stored, since the next lines read through the
        // optional.
        ASSERT_TRUE(stored.game);
        EXPECT_EQ(stored.game->data, step.stored) << step.played;
        EXPECT_EQ(stored.game->playedSeconds, step.storedPlayed) << step.played;
    }
}

} // namespace
} // namespace Brannok
