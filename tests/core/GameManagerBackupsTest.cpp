/*
 * Plays short sessions through GameManagerHarness, changes or damages what they left on disk, then
 * starts again on the same folder to see which copy is loaded. The amount of money tells the
 * copies apart, so each session gives every save a different amount. Sessions share the folder
 * through a shared_ptr, and inner blocks end one session before its files are touched. Time moves
 * only through runtime.Advance, which makes backup names and log texts exact.
 */
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "core/Config.h"
#include "core/GameManagerHarness.h"
#include "core/PlayableState.h"
#include "core/SaveCodec.h"
#include "core/SaveFolder.h"
#include "platform/engine/Log.h"

namespace Brannok {
namespace {

namespace fs = std::filesystem;
using Testing::GameManagerHarness;
using Testing::TempDir;

// Backups and exports are read back with this key, so it must equal the one the game under test
// saves with.
const std::string KEY = Config::DEFAULT_HASH;

void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

int Money(const GameState& state) {
    return state.PlayerState.Money;
}

TEST(GameManagerBackupsTest, WhenAllThreeCopiesAreBrokenTheNewestBackupThatReadsIsLoaded) {
    const auto dir = std::make_shared<TempDir>();
    {
        GameManagerHarness h(dir);
        h.OpenClouds();
        GameManager& manager = h.Start(); // backed up at once, with no money
        manager.AddMoney(10);
        // The extra second makes sure the autosave at 300 s has run before more money is added.
        h.runtime.Advance(301); // autosaves every 20 s; the one at 5 minutes is backed up
        manager.AddMoney(10);
        h.runtime.Advance(300);
        // The backups are from 0, 300 and 600 s and hold 0, 10 and 20 money.
        ASSERT_EQ(manager.Backups().Entries().size(), 3u);
    }
    {
        Toolkit::SecurePrefs store(dir->Path());
        // The store itself stays readable; only the save text inside it is wrong, so this is a bad
        // save and not a bad store.
        store.SetString(GameManager::SAVE_KEY, "not a save");
        ASSERT_TRUE(store.Save());
    }
    // This is valid JSON with a wrong type inside, while the next file is not a save at all: two
    // different ways for a cloud copy to fail.
    WriteFile(dir->Path() / "cloud" / "Users" / "device1.json", R"({"PlayerState": 7})");
    WriteFile(dir->Path() / "gameservices" / "game_state.bin", "garbage");
    // Entries run from oldest to newest, so back() is the backup made at 600 s.
    const SaveBackups::Backup newest =
        SaveBackups(dir->Path() / SaveBackups::FOLDER, Toolkit::SecurePrefs(dir->Path())).Entries().back();
    const std::string text = ReadFile(newest.File);
    // Cutting the newest backup in half forces the loader on to the one before it.
    WriteFile(newest.File, text.substr(0, text.size() / 2));

    GameManagerHarness h(dir);
    h.OpenClouds();
    Engine::LogCapture log;
    GameManager& manager = h.Start();
    // 20 would mean the damaged backup was used and 0 the oldest one; 10 is the middle backup.
    EXPECT_EQ(Money(manager.GameState()), 10);
    EXPECT_TRUE(log.ContainsFragment(
        "Backup " + newest.File.filename().string() +
        " (2023-11-14 22:23:20 UTC) cannot be loaded: the save text is cut short or damaged"));
    // NOW is 1700000000, which is 22:13:20 UTC; 300 s later gives both the file name and 22:18:20.
    EXPECT_TRUE(
        log.Contains("No saved copy could be loaded: loaded the backup game_state-1700000300.bak made "
                     "2023-11-14 22:18:20 UTC (play time 0 h 05 min, cave level 1, money 10)"));
    EXPECT_FALSE(log.Contains("New save"));
}

TEST(GameManagerBackupsTest, ALostOrDamagedStoreKeyWithBackupsPlaysTheNewestBackup) {
    // Each case harms the key file at the path it is given. In the damaged case ReadFile runs
    // before WriteFile empties the file, so the 7 bytes kept are the old key's.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> harm;
    } cases[] = {
        {"lost", [](const fs::path& key) { fs::remove(key); }},
        {"damaged", [](const fs::path& key) { WriteFile(key, ReadFile(key).substr(0, 7)); }},
    };
    for (const auto& c : cases) {
        const auto dir = std::make_shared<TempDir>();
        {
            GameManagerHarness h(dir);
            GameManager& manager = h.Start();
            manager.AddMoney(10);
            h.runtime.Advance(301); // the autosave at 5 minutes is backed up with 10 money
            manager.AddMoney(10);
            // The 30 s include the autosave at 320 s, so 20 money is only in the store that the
            // key opens.
            h.runtime.Advance(30); // saved with 20 money, but not backed up yet
            ASSERT_EQ(manager.Backups().Entries().size(), 2u);
        }
        // Taken before the key is harmed, to compare with the copy set aside later.
        const std::string store = ReadFile(dir->Path() / "secure_prefs.dat");
        c.harm(dir->Path() / "secure_prefs.key");

        GameManagerHarness h(dir);
        Engine::LogCapture log;
        GameManager& manager = h.Start();
        // The 20 money cannot be read without the old key, so the backup from 300 s is the best
        // that is left.
        EXPECT_EQ(Money(manager.GameState()), 10) << c.name;
        EXPECT_TRUE(
            log.Contains("No saved copy could be loaded: loaded the backup game_state-1700000300.bak made "
                         "2023-11-14 22:18:20 UTC (play time 0 h 05 min, cave level 1, money 10)"))
            << c.name;
        EXPECT_FALSE(log.Contains("New save")) << c.name;
        // The store the old key sealed is kept beside the new one, in case the key turns up again.
        EXPECT_EQ(ReadFile(dir->Path() / "secure_prefs.dat.corrupt"), store) << c.name;
    }
}

TEST(GameManagerBackupsTest, AnImportInTheRunningGameKeepsTheLiveSaveAndReachesTheClouds) {
    const auto dir = std::make_shared<TempDir>();
    {
        GameManagerHarness h(dir);
        h.OpenClouds();
        GameManager& manager = h.Start();
        manager.AddMoney(77);
        // -1 is no real amount, so a callback that never ran would show.
        int shownMoney = -1, replaced = 0;
        const auto moneySubscription =
            manager.onMoneyChanged.Subscribe([&](int money) { shownMoney = money; });
        const auto replacedSubscription = manager.onGameStateReplaced.Subscribe([&] { ++replaced; });
        // Exporting and reading back gives the same checked result that a player's import text
        // would.
        const SaveTransfer::Result checked =
            SaveTransfer::Read(SaveTransfer::Export(Testing::PlayableState(5, 1), KEY), KEY);
        std::string error;
        ASSERT_TRUE(manager.ImportSave(checked, error)) << error;

        EXPECT_EQ(Money(manager.GameState()), 5);
        EXPECT_EQ(shownMoney, 5);
        EXPECT_EQ(replaced, 1);
        // The import has to back up the live game before replacing it, so the newest backup holds
        // 77.
        const auto kept = manager.Backups().Read(manager.Backups().Entries().back(), KEY, error);
        ASSERT_TRUE(kept) << error;
        EXPECT_EQ(Money(*kept), 77);
        // The key marks a local save that must win over the clouds; here they already have the
        // import, so no mark may remain.
        EXPECT_FALSE(h.prefs.HasKey(GameManager::REPLACED_KEY));
        EXPECT_EQ(Money(SaveCodec::FromText(ReadFile(dir->Path() / "cloud" / "Users" / "device1.json"))), 5);
    }
    GameManagerHarness restarted(dir);
    restarted.OpenClouds();
    // With local and cloud copies all holding the import, a restart cannot bring 77 back.
    EXPECT_EQ(Money(restarted.Start().GameState()), 5);
}

TEST(GameManagerBackupsTest, AnOfflineImportWinsOverLongerCloudCopiesUntilTheyHaveIt) {
    const auto dir = std::make_shared<TempDir>();
    {
        GameManagerHarness h(dir);
        h.OpenClouds();
        GameManager& manager = h.Start();
        // The long play time makes the cloud copies strong rivals for the save imported below.
        manager.GameState().PlayerState.PlaytimeSeconds = 1000.0f;
        manager.SaveGame();
        manager.SaveGame(); // the third save: both clouds hold 1000 s of play
    }
    {
        // Works on the folder with no game running, so the clouds still hold the old save
        // afterwards.
        SaveFolder folder(dir->Path(), KEY);
        std::string error;
        ASSERT_TRUE(folder.Replace(Testing::PlayableState(5, 10), GameManagerHarness::NOW, error)) << error;
    }
    {
        GameManagerHarness h(dir);
        h.OpenClouds();
        Engine::LogCapture log;
        EXPECT_EQ(Money(h.Start().GameState()), 5);
        EXPECT_TRUE(log.Contains("The local save was put in place by an import or a restore, so it wins over "
                                 "the cloud copies"));
        // The mark is cleared once the clouds have the import; if it stayed, later starts would go
        // on ignoring them.
        EXPECT_FALSE(h.prefs.HasKey(GameManager::REPLACED_KEY));
    }
    GameManagerHarness again(dir);
    again.OpenClouds();
    Engine::LogCapture log;
    // With the mark gone the cloud copy is loaded, and its 5 money proves that the import reached
    // it.
    EXPECT_EQ(Money(again.Start().GameState()), 5);
    EXPECT_TRUE(log.Contains("Loaded cloud save"));
}

TEST(GameManagerBackupsTest, ARestoreKeepsTheLiveSaveAndNothingIsReplacedWhileACheatIsDetected) {
    GameManagerHarness h;
    GameManager& manager = h.Start();
    manager.AddMoney(50);
    // Made at the start, before the 50 money was added, so restoring it brings back 0.
    const SaveBackups::Backup first = manager.Backups().Entries().front();
    std::string error;
    ASSERT_TRUE(manager.RestoreBackup(first, error)) << error;
    EXPECT_EQ(Money(manager.GameState()), 0);
    const auto entries = manager.Backups().Entries();
    ASSERT_EQ(entries.size(), 2u);
    // The restore first backed up the live game, so the 50 money can still be recovered.
    EXPECT_EQ(Money(*manager.Backups().Read(entries.back(), KEY, error)), 50);

    manager.AddMoney(30);
    h.guard->ReportDetection();
    // After a detection the refused restore and export must change nothing: money stays at 0 + 30
    // and there are still two backups.
    EXPECT_FALSE(manager.RestoreBackup(first, error));
    EXPECT_EQ(error, "saving is off for this run because a cheat was detected");
    EXPECT_FALSE(manager.ExportSave(error));
    EXPECT_EQ(Money(manager.GameState()), 30);
    EXPECT_EQ(manager.Backups().Entries().size(), 2u);
}

} // namespace
} // namespace Brannok
