/*
 * Runs the export, import, list and restore save tools on test data folders and checks the exit
 * status, the printed text and the files left behind. RunTool is the way in for these runs: it
 * parses the arguments, pins the clock and captures both output streams. PlayedState gives a save
 * whose values can be recognised in the messages, Wrap builds save texts from hand-written JSON,
 * and Snapshot compares a folder before and after a refusal. The tools work on what is on disk, so
 * a harness has to be started, and its changes saved, before a tool can see them.
 */
#include "app/SaveCommands.h"

#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "core/Base64.h"
#include "core/CompressionUtility.h"
#include "core/Config.h"
#include "core/DataFolderLock.h"
#include "core/GameManagerHarness.h"
#include "core/PlayableState.h"
#include "core/SaveCodec.h"
#include "core/SaveTransfer.h"
#include "platform/secure/SecureString.h"

namespace Brannok {
namespace {

namespace fs = std::filesystem;
using Testing::GameManagerHarness;

// RunTool passes no key of its own, so texts and records meant to be readable by the tools have to
// be masked with this one.
const std::string KEY = Config::DEFAULT_HASH;

// Every file under the folder with its bytes, to show that a refused import touched nothing.
std::map<fs::path, std::string> Snapshot(const fs::path& dir) {
    // Keyed by path, so comparing two snapshots catches a file that was added, removed or
    // rewritten. Folders themselves are not recorded.
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            files[entry.path()] = bytes.str();
        }
    }
    return files;
}

// Runs one save tool on the folder; the exit status, with what it printed.
struct ToolRun {
    // Starts at a value that is neither the 0 of a success nor the 1 of a refusal the tests
    // expect.
    int status = -1;
    std::string out, err;
};
ToolRun RunTool(const fs::path& dataDir, std::vector<std::string> args, const std::string& input = "") {
    // The clock is fixed at 100 seconds after 1700000000, which makes names built from the time
    // predictable: a save replaced by a restore is kept as game_state-1700000100.bak.
    args.insert(args.end(), {"--data-dir", dataDir.string(), "--time-source", "fixed:1700000100"});
    std::string error;
    const std::optional<AppOptions> options = AppOptions::Parse(args, error);
    EXPECT_TRUE(options) << error;
    std::istringstream in(input);
    std::ostringstream out, err;
    ToolRun run;
    run.status = SaveCommands::Run(*options, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// A game at cave level 2 with 1234 money after an hour of play.
GameState PlayedState() {
    // 3725 seconds are 3600 + 120 + 5, which the tools print as "1 h 02 min", dropping the odd
    // seconds.
    GameState state = Testing::PlayableState(1234, 3725.0f);
    state.PlayerState.CaveLevel = 2;
    state.PlayerState.PickaxeState->DamageLevel = 3;
    return state;
}

// Masks, compresses and encodes a JSON text the way an export does, whatever the text holds.
std::string Wrap(const std::string& json, const std::string& key) {
    // The order matters: the JSON is masked first, then compressed, then turned into Base64 behind
    // the prefix. A text built in another order would be refused as damaged before its JSON was
    // ever looked at.
    const auto compressed =
        CompressionUtility::CompressString(Toolkit::SecureString::EncryptToString(json, key));
    return SaveTransfer::PREFIX + Base64::Encode(compressed);
}

TEST(SaveCommandsTest, ExportThenImportOnAFreshDataFolderLoadsTheSameGame) {
    GameManagerHarness played;
    GameManager& manager = played.Start();
    manager.AddMoney(1234);
    manager.AddExperience(55);
    manager.AddKey(RarityType::Epic, 2);
    manager.AddItem(manager.Items().front()->Id, 3, "");
    manager.GameState().PlayerState.PlaytimeSeconds = 3725.0f;
    // The export reads the folder, not this manager's memory, so the changes above have to be
    // saved before the tool runs.
    manager.SaveGame();
    const fs::path file = played.dir->Path() / "save.txt";

    const ToolRun exported = RunTool(played.dir->Path(), {"--export-save", file.string()});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, "exported the save (play time 1 h 02 min, cave level 1, money 1234) to " +
                                file.string() + "\n");

    const auto freshDir = std::make_shared<Testing::TempDir>();
    const ToolRun imported = RunTool(freshDir->Path(), {"--import-save", file.string()});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out,
              "imported " + file.string() +
                  " (play time 1 h 02 min, cave level 1, money 1234); there was no save to replace\n");
    // Starting a game on the folder the import wrote shows that the save really loads. Comparing
    // the whole JSON also covers the key, item and experience, which the printed summaries leave
    // out.
    GameManagerHarness fresh(freshDir);
    EXPECT_EQ(fresh.Start().GameState().ToJson(JsonForm::Plain).dump(),
              manager.GameState().ToJson(JsonForm::Plain).dump());
}

TEST(SaveCommandsTest, RefusedImportsSayWhyAndLeaveEveryFileAsItWas) {
    GameManagerHarness h;
    h.Start();
    GameState negative = PlayedState();
    negative.PlayerState.Money = -5;
    // The prefix "BRANNOK1:" is 9 characters long, so text.substr(9) below is the bare Base64
    // part. Putting another prefix before it leaves the prefix as the one thing wrong with those
    // cases.
    const std::string text = SaveTransfer::Export(PlayedState(), KEY);
    const struct {
        const char* name;
        std::string text;
        std::string message;
    } cases[] = {
        {"empty", " \n", "the text is empty"},
        {"wrong prefix", "BANNOK1:" + text.substr(9),
         "the text is not a Brannok save: it does not start with BRANNOK1:"},
        {"newer format", "BRANNOK2:" + text.substr(9),
         "the save was made by another version of the game (format BRANNOK2); this version reads BRANNOK1:"},
        {"truncated", text.substr(0, text.size() / 2 / 4 * 4), "the save text is cut short or damaged"},
        {"another key", SaveTransfer::Export(PlayedState(), std::string(36, 'a')),
         "the save was made with another masking key (the \"hash\" setting) and cannot be read here"},
        {"bad record", Wrap(R"({"PlayerState":{"CurrentCave":7}})", KEY),
         "the save holds a record that cannot be read: "},
        {"out of range", SaveTransfer::Export(negative, KEY),
         "the save holds a value out of range: PlayerState.Money is -5, expected 0 or more"},
    };
    const fs::path file = h.dir->Path() / "import.txt";
    for (const auto& c : cases) {
        // The import file lies inside the folder being compared, so it has to be written before
        // the snapshot. The temporary stream closes at the end of this statement, which puts the
        // bytes on disk in time.
        std::ofstream(file, std::ios::binary) << c.text;
        const auto before = Snapshot(h.dir->Path());
        const ToolRun run = RunTool(h.dir->Path(), {"--import-save", file.string()});
        EXPECT_EQ(run.status, 1) << c.name;
        // rfind with position 0 can match only at the start, so this is a starts-with test. The
        // message may go on after the expected part, as for "bad record", whose expected text ends
        // at the colon before the details.
        EXPECT_EQ(run.err.rfind("brannok: cannot import " + file.string() + ": " + c.message, 0), 0u)
            << c.name << ": " << run.err;
        EXPECT_NE(run.err.find("; the save was not changed\n"), std::string::npos) << c.name;
        EXPECT_TRUE(run.out.empty()) << c.name;
        EXPECT_EQ(Snapshot(h.dir->Path()), before) << c.name;
    }
}

TEST(SaveCommandsTest, ImportsReadAtMostTheLongestSaveAndNeverChangeAFolderAGameIsRunningOn) {
    GameManagerHarness h;
    h.Start();
    // A valid export, so that its refusal further down can only come from the lock and not from
    // the text.
    const fs::path good = h.dir->Path() / "good.txt";
    std::ofstream(good, std::ios::binary) << SaveTransfer::Export(PlayedState(), KEY);
    const std::string tooLong = "the text is longer than any save (more than 16777216 bytes, 16 MiB)";
    // The device has no end, so the import returns only if it stops reading at the bound. The
    // standard input case is longer than MAX_TEXT_BYTES by just the prefix, and the prefix itself
    // is right, so length is what gets it refused.
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        std::string message;
    } cases[] = {
        {"a device that never ends", {"--import-save", "/dev/zero"}, "", tooLong},
        {"standard input past the bound",
         {"--import-save", "-"},
         SaveTransfer::PREFIX + std::string(SaveTransfer::MAX_TEXT_BYTES, 'A'),
         tooLong},
        {"a folder", {"--import-save", h.dir->Path().string()}, "", "is a folder, not a file"},
    };
    for (const auto& c : cases) {
        const auto before = Snapshot(h.dir->Path());
        const ToolRun run = RunTool(h.dir->Path(), c.args, c.input);
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
        EXPECT_EQ(Snapshot(h.dir->Path()), before) << c.name;
    }

    // While a game plays on the folder (it holds the folder's lock), an import or a restore would be undone
    // by its next save: both are refused.
    DataFolderLock running;
    // The started harness does not block the tools by itself, as the restore in the next test
    // succeeds beside one, so the lock is taken by hand. It comes before the snapshot, so a file
    // it may leave in the folder is in both snapshots.
    ASSERT_EQ(running.Acquire(h.dir->Path()), DataFolderLock::Outcome::Held);
    const auto before = Snapshot(h.dir->Path());
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--import-save", good.string()},
                                                 {"--restore-backup", "game_state-1700000000.bak"}}) {
        const ToolRun run = RunTool(h.dir->Path(), args);
        EXPECT_EQ(run.status, 1) << args[0];
        EXPECT_NE(run.err.find("Brannok is running on the data folder " + h.dir->Path().string() +
                               "; quit the game first; the save was not changed"),
                  std::string::npos)
            << run.err;
    }
    EXPECT_EQ(Snapshot(h.dir->Path()), before);
}

TEST(SaveCommandsTest, RestoringABackupKeepsTheReplacedSaveAndUnknownNamesAreRefused) {
    GameManagerHarness h;
    h.Start();
    SaveBackups backups(h.dir->Path() / SaveBackups::FOLDER, h.prefs);
    std::string error;
    // Kept 50 seconds after the backup stamped 1700000000, so the list below shows it first:
    // 22:13:20 plus 50 seconds is 22:14:10.
    const auto older = backups.Keep(SaveCodec::Encode(PlayedState(), KEY).Base64, 1'700'000'050, error);
    ASSERT_TRUE(older) << error;

    const ToolRun listed = RunTool(h.dir->Path(), {"--list-backups"});
    EXPECT_EQ(listed.out, "game_state-1700000050.bak  2023-11-14 22:14:10 UTC  recent  play time 1 h 02 min, "
                          "cave level 2, money 1234\n"
                          "game_state-1700000000.bak  2023-11-14 22:13:20 UTC  recent  play time 0 h 00 min, "
                          "cave level 1, money 0\n");

    const ToolRun missing = RunTool(h.dir->Path(), {"--restore-backup", "game_state-1.bak"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("there is no backup named game_state-1.bak"), std::string::npos)
        << missing.err;

    const ToolRun restored = RunTool(h.dir->Path(), {"--restore-backup", "game_state-1700000050.bak"});
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(restored.out,
              "restored game_state-1700000050.bak (play time 1 h 02 min, cave level 2, money 1234); "
              "the replaced save was kept as game_state-1700000100.bak\n");
    // A new store opened after the restore, so the value compared is the one the tool left in the
    // folder.
    const Toolkit::SecurePrefs store(h.dir->Path());
    EXPECT_EQ(SaveCodec::DecodeBase64(store.GetString(GameManager::SAVE_KEY), KEY), PlayedState());
    // The restore changed the folder and not the running manager, whose state is still the
    // replaced one and so serves as the expected content of the kept backup.
    const auto kept = backups.Read(backups.Entries().back(), KEY, error);
    ASSERT_TRUE(kept) << error;
    EXPECT_EQ(*kept, h.manager->GameState());
}

} // namespace
} // namespace Brannok
