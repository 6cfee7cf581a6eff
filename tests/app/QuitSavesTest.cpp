#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameProcess.h"
#include "core/Config.h"
#include "core/GameManager.h"
#include "core/GameManagerHarness.h"
#include "core/SaveCodec.h"
#include "platform/secure/SecurePrefs.h"

namespace Brannok {
namespace {

using namespace std::chrono_literals;

// The game on the fixed trusted time these tests count from.
Testing::GameProcess Game(const std::filesystem::path& dataDir, std::vector<std::string> args) {
    args.insert(args.begin(), {"--time-source", "fixed:1700000000"});
    return Testing::GameProcess(dataDir, std::move(args));
}

std::filesystem::path Script(const Testing::TempDir& dir, const std::string& name, const std::string& text) {
    const auto path = dir.Path() / name;
    std::ofstream(path) << text;
    return path;
}

TEST(QuitSavesTest, TheDriversQuitSavesSoARestartShowsThePlayTime) {
    Testing::TempDir dir;
    const auto data = dir.Path() / "data";
    // The launcher hands over about 1.4 s into a run; play time counts from there.
    Testing::GameProcess first =
        Game(data, {"--script", Script(dir, "play.txt", "wait 11.5\nquit\n").string()});
    ASSERT_EQ(first.Wait(), 0) << first.Output();

    // Fewer than the 20 s between autosaves: only the save made when quitting holds these 10 s.
    Testing::GameProcess second =
        Game(data, {"--script", Script(dir, "check.txt",
                                       "wait 1.5\n"
                                       "expect-state PlayerState.PlaytimeSeconds >= 10\n"
                                       "expect-state PlayerState.PlaytimeSeconds < 10.5\n")
                                    .string()});
    EXPECT_EQ(second.Wait(), 0) << second.Output();
}

TEST(QuitSavesTest, SigtermToARunningHeadlessGameSavesBeforeItEnds) {
    Testing::TempDir dir;
    const auto data = dir.Path() / "data";
    Testing::GameProcess game =
        Game(data, {"--script", Script(dir, "play.txt", "wait 7\nwait 100000000\n").string()});
    const auto played = [&] {
        const std::vector<std::string> lines = game.Lines();
        return std::find(lines.begin(), lines.end(), "ok wait 7") != lines.end();
    };
    for (auto waited = 0ms; !played() && waited < 60s; waited += 10ms) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(played()) << game.Output();
    ASSERT_EQ(kill(game.Pid(), SIGTERM), 0);
    ASSERT_EQ(game.Wait(), 0) << game.Output();

    const std::vector<std::string> lines = game.Lines();
    const auto quitting = std::find(lines.begin(), lines.end(), "Quitting on SIGTERM");
    ASSERT_NE(quitting, lines.end()) << game.Output();
    EXPECT_NE(std::find(quitting, lines.end(), "Saving before quitting"), lines.end()) << game.Output();
    EXPECT_NE(std::find(quitting, lines.end(), "Game Saved LOCAL"), lines.end()) << game.Output();
    // The saves before were made at 0 s of play (loading) and would be made at 20 s (the autosave).
    Toolkit::SecurePrefs prefs(data);
    const GameState saved =
        SaveCodec::DecodeBase64(prefs.GetString(GameManager::SAVE_KEY), Config::DEFAULT_HASH);
    EXPECT_GE(saved.PlayerState.PlaytimeSeconds, 5.0f);
}

} // namespace
} // namespace Brannok
