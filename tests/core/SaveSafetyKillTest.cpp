#include <chrono>
#include <csignal>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Config.h"
#include "core/GameManagerHarness.h"
#include "core/SaveCodec.h"
#include "core/SaveFolder.h"

namespace Brannok {
namespace {

const std::string KEY = Config::DEFAULT_HASH;
constexpr std::int64_t T0 = 1'700'000'000;

// A big state, so each operation spends real time encoding and writing.
GameState BigState(int money) {
    GameState state;
    PlayerState& player = state.PlayerState;
    player.CurrentCave = "C001";
    player.CaveLevel = 1;
    player.Money = money;
    player.PickaxeState = PickaxeState();
    player.PickaxeState->DamageLevel = 1;
    player.PickaxeState->WealthLevel = 1;
    player.PickaxeState->ExperienceLevel = 1;
    CaveState cave;
    cave.Id = "C001";
    cave.Level = 1;
    player.CaveStates.push_back(cave);
    for (int i = 0; i < 2000; ++i) {
        player.Items.push_back(ItemState{"I" + std::to_string(i), i, ""});
    }
    return state;
}

// Runs `step(i)` for i = 0, 1, 2 … until killed, writing a byte to the pipe after each one.
[[noreturn]] void RunForever(const std::function<void(int)>& step, int done) {
    for (int i = 0;; ++i) {
        step(i);
        const char byte = 1;
        if (write(done, &byte, 1) != 1) {
            _exit(1);
        }
    }
}

// Waits for the child's next finished step.
void AwaitStep(int done) {
    char byte = 0;
    ASSERT_EQ(read(done, &byte, 1), 1);
}

// Starts the operation in a child, kills it the given fraction of one step after a step ended.
void KillDuring(const std::function<void(int)>& step, double fraction) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        RunForever(step, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    AwaitStep(pipeEnds[0]);
    const auto start = std::chrono::steady_clock::now();
    AwaitStep(pipeEnds[0]);
    const auto oneStep = std::chrono::steady_clock::now() - start;
    std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::microseconds>(oneStep * fraction));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(pipeEnds[0]);
    ASSERT_TRUE(WIFSIGNALED(status));
}

// After a kill: the store opens, every backup reads, and the game loads one of the allowed saves.
void ExpectLoadable(const std::shared_ptr<Testing::TempDir>& dir, const std::set<int>& allowed, double fraction) {
    {
        const Toolkit::SecurePrefs store(dir->Path());
        ASSERT_FALSE(store.LoadFailed()) << "killed at " << fraction;
        const SaveBackups backups(dir->Path() / SaveBackups::FOLDER, store);
        for (const SaveBackups::Backup& backup : backups.Entries()) {
            std::string error;
            EXPECT_TRUE(backups.Read(backup, KEY, error)) << backup.File << ": " << error;
        }
    }
    Testing::GameManagerHarness h(dir);
    EXPECT_TRUE(allowed.count(h.Start().GameState().PlayerState.Money)) << "killed at " << fraction;
}

// A folder whose save has money 1 and whose two backups have money 100 and 101.
std::shared_ptr<Testing::TempDir> PreparedFolder() {
    auto dir = std::make_shared<Testing::TempDir>();
    SaveFolder folder(dir->Path(), KEY);
    std::string error;
    EXPECT_TRUE(folder.Backups().Keep(SaveCodec::Encode(BigState(100), KEY).Base64, T0 - 600, error));
    EXPECT_TRUE(folder.Backups().Keep(SaveCodec::Encode(BigState(101), KEY).Base64, T0 - 300, error));
    EXPECT_TRUE(folder.Replace(BigState(1), T0 - 200, error)) << error;
    return dir;
}

std::vector<double> RandomFractions() {
    std::mt19937 random(15);
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    std::vector<double> fractions(6);
    for (double& f : fractions) {
        f = fraction(random);
    }
    return fractions;
}

TEST(SaveSafetyKillTest, KillingAnImportARestoreOrAPruneAnywhereLosesNoSave) {
    const auto import = [](const std::filesystem::path& dir) {
        return [dir](int i) {
            SaveFolder folder(dir, KEY);
            std::string error;
            folder.Replace(BigState(2 + i % 2), T0 + i, error);
        };
    };
    const auto restore = [](const std::filesystem::path& dir) {
        return [dir](int i) {
            SaveFolder folder(dir, KEY);
            const auto entries = folder.Backups().Entries();
            std::string error;
            const auto state = folder.Backups().Read(entries[i % 2], KEY, error);
            folder.Replace(*state, T0 + i, error);
        };
    };
    const auto prune = [](const std::filesystem::path& dir) {
        return [dir](int i) {
            const Toolkit::SecurePrefs store(dir);
            const SaveBackups backups(dir / SaveBackups::FOLDER, store);
            const std::string text = SaveCodec::Encode(BigState(200), KEY).Base64;
            std::string error;
            for (int n = 0; n < 15; ++n) {
                backups.Keep(text, T0 + i * 10'000 + n * 300, error);
            }
            backups.Prune(T0 + i * 10'000 + 15 * 300);
        };
    };
    const struct {
        const char* name;
        std::function<std::function<void(int)>(const std::filesystem::path&)> operation;
        std::set<int> allowed;
    } operations[] = {
        {"import", import, {1, 2, 3}},
        {"restore", restore, {1, 100, 101}},
        {"prune", prune, {1}},
    };
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.name);
        const auto dir = PreparedFolder();
        for (const double fraction : RandomFractions()) {
            KillDuring(operation.operation(dir->Path()), fraction);
            ExpectLoadable(dir, operation.allowed, fraction);
        }
    }
}

} // namespace
} // namespace Brannok
