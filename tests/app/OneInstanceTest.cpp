/*
 * Starts the game as separate processes on one data folder and checks that a start made while the
 * folder is held exits with status 1. In the first test this process holds the lock and compares
 * the folder's files before and after; in the second a running game holds it, is ended by SIGTERM
 * and has its save read back. The save is read, and a third game started, only after the first has
 * exited.
 */
#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameProcess.h"
#include "core/Config.h"
#include "core/DataFolderLock.h"
#include "core/GameManager.h"
#include "core/GameManagerHarness.h"
#include "core/SaveCodec.h"
#include "platform/secure/SecurePrefs.h"

namespace Brannok {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The trailing space lets the tests append the folder's path directly.
const std::string BUSY = "Brannok is already running on the data folder ";

// Comparing two of these maps shows an added, removed or changed file. Folders are entries too, so
// a new empty one also counts.
std::map<fs::path, std::string> Snapshot(const fs::path& dir) {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        files[entry.path()] = bytes.str();
    }
    return files;
}

fs::path Script(const Testing::TempDir& dir, const std::string& name, const std::string& text) {
    const fs::path path = dir.Path() / name;
    // The unnamed stream closes at the end of this statement, so the text is in the file before a
    // game is told to read it.
    std::ofstream(path) << text;
    return path;
}

TEST(OneInstanceTest, AStartOnAFolderInUseSaysSoAndTouchesNothing) {
    Testing::TempDir dir;
    const fs::path data = dir.Path() / "data";
    {
        // Fills the folder with a real game's files for the comparison, and must end before the
        // lock below can be taken.
        Testing::GameProcess first(data, {"--time-source", "fixed:1700000000", "--seconds", "3"});
        ASSERT_EQ(first.Wait(), 0) << first.Output();
    }
    // Another process holds the folder, as a running game does.
    DataFolderLock running;
    ASSERT_EQ(running.Acquire(data), DataFolderLock::Outcome::Held);
    // Taken after the lock, so whatever acquiring it leaves in the folder is in both snapshots.
    const auto before = Snapshot(data);
    {
        Testing::GameProcess headless(data, {"--time-source", "fixed:1700000000", "--seconds", "3"},
                                      "headless.log");
        EXPECT_EQ(headless.Wait(), 1);
        EXPECT_EQ(headless.Lines(), std::vector<std::string>{"brannok: " + BUSY + data.string() +
                                                             "; this start changes nothing and exits"});
    }
    // Kept outside the data folder, or the picture itself would change the snapshot.
    const fs::path shot = dir.Path() / "busy.png";
    {
        // A display the dummy video driver stands in for, so the game opens its window.
        Testing::GameProcess window(
            data, {"--time-source", "fixed:1700000000", "--seconds", "1", "--screenshot", shot.string()},
            "window.log", {"DISPLAY=:brannok-test"}, false);
        EXPECT_EQ(window.Wait(), 1);
        EXPECT_NE(window.Output().find(BUSY + data.string()), std::string::npos) << window.Output();
    }
    EXPECT_TRUE(fs::exists(shot)); // the window showed the already-running panel (see the picture)
    EXPECT_EQ(Snapshot(data), before);
}

TEST(OneInstanceTest, ASecondGameOnTheSameFolderIsRefusedWhileTheFirstPlaysOnAndSaves) {
    Testing::TempDir dir;
    const fs::path data = dir.Path() / "data";
    // The answer to the first wait tells the test that play is under way; the second keeps the
    // game running until it is signalled.
    const fs::path script = Script(dir, "play.txt", "wait 7\nwait 100000000\n");
    Testing::GameProcess first(data, {"--time-source", "fixed:1700000000", "--script", script.string()},
                               "first.log");
    const auto played = [&] {
        const std::vector<std::string> lines = first.Lines();
        return std::find(lines.begin(), lines.end(), "ok wait 7") != lines.end();
    };
    for (auto waited = 0ms; !played() && waited < 60s; waited += 10ms) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(played()) << first.Output();

    Testing::GameProcess second(data, {"--time-source", "fixed:1700000000", "--script", script.string()},
                                "second.log");
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_NE(second.Output().find(BUSY + data.string()), std::string::npos) << second.Output();

    ASSERT_EQ(kill(first.Pid(), SIGTERM), 0);
    ASSERT_EQ(first.Wait(), 0) << first.Output();
    // The first game's quit save is the save: nothing of the second start came between.
    Toolkit::SecurePrefs prefs(data);
    const GameState saved =
        SaveCodec::DecodeBase64(prefs.GetString(GameManager::SAVE_KEY), Config::DEFAULT_HASH);
    // Of the 7 s waited, the launcher takes about 1.4, leaving some 5.6 s of play. A save made at
    // loading would fall short of 5.
    EXPECT_GE(saved.PlayerState.PlaytimeSeconds, 5.0f);
    // With the first gone, the folder is free again.
    Testing::GameProcess third(data, {"--time-source", "fixed:1700000000", "--frames", "1"}, "third.log");
    EXPECT_EQ(third.Wait(), 0) << third.Output();
}

} // namespace
} // namespace Brannok
