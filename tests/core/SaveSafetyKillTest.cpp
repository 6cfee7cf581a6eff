/*
 * Kills a child process at chosen points of an import, a restore or a prune, then checks in the
 * parent that the folder still opens and the game still loads. PreparedFolder writes the starting
 * saves; a step built for that folder runs under KillDuring, and ExpectLoadable inspects what is
 * left on disk. The money amount identifies a save throughout, so a set of amounts is enough to
 * say which saves may survive. Successive kills of one operation hit the same folder, so later
 * ones start from what earlier ones left behind.
 */
#include <functional>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "core/Config.h"
#include "core/DataFolderLock.h"
#include "core/GameManagerHarness.h"
#include "core/KillDuring.h"
#include "core/PlayableState.h"
#include "core/SaveCodec.h"
#include "core/SaveFolder.h"
#include "platform/secure/AtomicFile.h"

namespace Brannok {
namespace {

const std::string KEY = Config::DEFAULT_HASH;
// Base time of the operations: the prepared saves lie before it and the steps write at or after
// it, so time moves forward as it would in play.
constexpr std::int64_t T0 = 1'700'000'000;

// A big state, so each operation spends real time encoding and writing.
GameState BigState(int money) {
    GameState state = Testing::PlayableState(money);
    PlayerState& player = state.PlayerState;
    for (int i = 0; i < 2000; ++i) {
        player.Items.push_back(ItemState{"I" + std::to_string(i), i, ""});
    }
    return state;
}

// After a kill: the next start finds no temporary left, the store opens, every backup reads, and the
// game loads one of the allowed saves.
void ExpectLoadable(const std::shared_ptr<Testing::TempDir>& dir, const std::set<int>& allowed,
                    double fraction) {
    {
        // The scope releases the lock before the store and the game open the same folder. A failed
        // ASSERT here returns from this function alone, so the caller goes on with its next
        // fraction.
        DataFolderLock lock;
        ASSERT_EQ(lock.Acquire(dir->Path()), DataFolderLock::Outcome::Held);
        EXPECT_EQ(Toolkit::AtomicFile::RemoveLeftovers(dir->Path() / SaveBackups::FOLDER), 0);
        EXPECT_EQ(Toolkit::AtomicFile::RemoveLeftovers(dir->Path()), 0);
    }
    {
        const Toolkit::SecurePrefs store(dir->Path());
        ASSERT_FALSE(store.LoadFailed()) << "killed at " << fraction;
        const SaveBackups backups(dir->Path() / SaveBackups::FOLDER, store);
        // Decoding each entry with the key catches a backup that is listed but was cut short.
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

// The fixed seed makes each call return the same six fractions, so the three operations are killed
// at equal points and a failure can be repeated.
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
            // The money alternates between 2 (even i) and 3 (odd i), so consecutive imports
            // differ; with the prepared 1 this gives the allowed set {1, 2, 3}.
            folder.Replace(BigState(2 + i % 2), T0 + i, error);
        };
    };
    const auto restore = [](const std::filesystem::path& dir) {
        return [dir](int i) {
            SaveFolder folder(dir, KEY);
            const auto entries = folder.Backups().Entries();
            std::string error;
            // The backup is read in full before Replace touches the folder. Index i % 2 needs at
            // least two entries, which the prepared folder provides.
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
                // One step keeps 15 backups 300 seconds apart, the last at +4200, and prunes at
                // +4500. The next step begins at +10000, so their times don't overlap.
                backups.Keep(text, T0 + i * 10'000 + n * 300, error);
            }
            backups.Prune(T0 + i * 10'000 + 15 * 300);
        };
    };
    const struct {
        const char* name;
        std::function<std::function<void(int)>(const std::filesystem::path&)> operation;
        // Pruning never replaces the game's save, so 1 is the sole allowed amount; loading one of
        // the backups with 200 would fail the check.
        std::set<int> allowed;
    } operations[] = {
        {"import", import, {1, 2, 3}},
        {"restore", restore, {1, 100, 101}},
        {"prune", prune, {1}},
    };
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.name);
        // A fresh folder per operation keeps one operation's saves out of the next one's allowed
        // set.
        const auto dir = PreparedFolder();
        for (const double fraction : RandomFractions()) {
            int completed = 0; // any of the allowed saves may be the one on disk, however far it got
            Testing::KillDuring(operation.operation(dir->Path()), fraction, completed);
            ExpectLoadable(dir, operation.allowed, fraction);
        }
    }
}

} // namespace
} // namespace Brannok
