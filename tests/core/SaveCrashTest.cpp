#include <chrono>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Config.h"
#include "core/GameManagerHarness.h"
#include "core/SaveCodec.h"

namespace Brannok {
namespace {

const std::string KEY = Config::DEFAULT_HASH;

// A big state, so each save spends real time writing.
GameState BigState(int money) {
    GameState state;
    state.PlayerState.CurrentCave = "C001";
    state.PlayerState.Money = money;
    for (int i = 0; i < 2000; ++i) {
        state.PlayerState.Items.push_back(ItemState{"I" + std::to_string(i), i, ""});
    }
    return state;
}

// Saves states with money 1, 2, 3 ... into the local store until killed, writing a byte to the pipe
// after each completed save.
[[noreturn]] void SaveForever(const std::filesystem::path& dir, int done) {
    Toolkit::SecurePrefs prefs(dir);
    for (int money = 1;; ++money) {
        prefs.SetString("game_state", SaveCodec::Encode(BigState(money), KEY).Base64);
        prefs.Save();
        const char byte = 1;
        if (write(done, &byte, 1) != 1) {
            _exit(1);
        }
    }
}

// Waits for the child's next completed save.
void AwaitSave(int done) {
    char byte = 0;
    ASSERT_EQ(read(done, &byte, 1), 1);
}

TEST(SaveCrashTest, KillingTheProcessMidSaveLeavesALoadableLocalCopy) {
    Testing::TempDir dir;
    {
        Toolkit::SecurePrefs prefs(dir.Path());
        prefs.SetString("game_state", SaveCodec::Encode(BigState(0), KEY).Base64);
        ASSERT_TRUE(prefs.Save());
    }
    // Kill at several points spread over one save: encoding, writing, renaming.
    for (const double fraction : {0.05, 0.3, 0.55, 0.8, 0.95}) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            SaveForever(dir.Path(), pipeEnds[1]);
        }
        close(pipeEnds[1]);
        AwaitSave(pipeEnds[0]);
        const auto start = std::chrono::steady_clock::now();
        AwaitSave(pipeEnds[0]);
        const auto oneSave = std::chrono::steady_clock::now() - start;
        std::this_thread::sleep_for(
            std::chrono::duration_cast<std::chrono::microseconds>(oneSave * fraction));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        close(pipeEnds[0]);
        ASSERT_TRUE(WIFSIGNALED(status));

        Toolkit::SecurePrefs reopened(dir.Path());
        ASSERT_FALSE(reopened.LoadFailed()) << "killed at " << fraction << " of a save";
        const GameState loaded = SaveCodec::DecodeBase64(reopened.GetString("game_state"), KEY);
        EXPECT_EQ(loaded.PlayerState.Items.size(), 2000u);
        // At least the two saves the child reported are on disk, maybe the one it was killed in.
        EXPECT_GE(loaded.PlayerState.Money, 2) << "killed at " << fraction << " of a save";
        EXPECT_LE(loaded.PlayerState.Money, 3) << "killed at " << fraction << " of a save";
    }
}

} // namespace
} // namespace Brannok
