/*
 * Feeds the game saves that play cannot produce (values out of range, a play time of 3e38 seconds,
 * data that unpacks to a gigabyte) and expects each to be refused with a reason. The tests of
 * stored copies and backups write through one harness on a temporary folder, close it, then start
 * the game in a second harness on the same folder, as after a restart. The import test hands files
 * straight to SaveTransfer. All three tests build the shared bomb first and only then read the
 * peak memory, so that just the later growth counts against the bound of 512 MB.
 */
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "core/Base64.h"
#include "core/Config.h"
#include "core/FileBytes.h"
#include "core/GameManagerHarness.h"
#include "core/HostileInputs.h"
#include "core/PlayableState.h"
#include "core/RejectedSaves.h"
#include "core/SaveCodec.h"
#include "core/SaveTransfer.h"
#include "platform/engine/Log.h"

namespace Brannok {
namespace {

namespace fs = std::filesystem;
using Testing::GameManagerHarness;
using Testing::ReadFile;
using Testing::TempDir;
using Testing::WriteFile;

const std::string KEY = Config::DEFAULT_HASH;
constexpr float GOOD_PLAYTIME = 100.0f;
constexpr float BAD_PLAYTIME = 1000.0f; // longer, so a copy let through would win every arbitration

// The copy a player would be sent to ruin the game: negative money and experience, level 0.
GameState OutOfRange() {
    // The messages expected below name the money of -5 right after the refusal, so they depend on
    // the money being reported before the other two values.
    GameState state = Testing::PlayableState(-5, BAD_PLAYTIME);
    state.PlayerState.CaveLevel = 0;
    state.PlayerState.Experience = -100;
    return state;
}

// A copy whose play time would win every arbitration from then on.
GameState EndlessPlayTime() {
    // 3e38 still fits a float, whose largest value is about 3.4e38, so it is a finite number that
    // only a range check can stop. The messages below print the nearest float,
    // 3.0000000054977558e+38.
    return Testing::PlayableState(7, 3e38f);
}

const std::vector<std::uint8_t>& Bomb() {
    // Made once and kept for the whole run. 1 << 30 is 1073741824 bytes unpacked, 64 times the
    // 16777216 that the messages below give as the limit.
    static const std::vector<std::uint8_t> bomb = Testing::GzipOfZeros(std::size_t{1} << 30);
    return bomb;
}

// The local copy is text, so callers pass the Base64 form. ASSERT_TRUE needs a function that
// returns void, and its failure leaves only this helper, not the test that called it.
void PlantLocal(GameManagerHarness& h, const std::string& text) {
    h.prefs.SetString(GameManager::SAVE_KEY, text);
    ASSERT_TRUE(h.prefs.Save());
}

// The backend takes the save as plain JSON; the first test reads the same entry back from
// cloud/Users/device1.json.
void PlantBackend(GameManagerHarness& h, const std::string& json) {
    ASSERT_TRUE(h.store.Write("Users/device1", json, "").ok);
}

void PlantGameServices(GameManagerHarness& h, const std::vector<std::uint8_t>& bytes) {
    std::string error;
    std::int64_t revision = 0;
    // The play time goes in beside the bytes, so even the bomb, which holds no state, claims 1000
    // seconds against the good copy's 100.
    ASSERT_EQ(h.services.Commit("game_state", bytes, static_cast<std::int64_t>(BAD_PLAYTIME), revision, error),
              Sdk::LocalGameServices::CommitOutcome::Written)
        << error;
}

// Game services hold the compressed bytes as they are, without the Base64 step of the local copy.
std::vector<std::uint8_t> Compressed(const GameState& state) {
    return SaveCodec::Encode(state, KEY).Compressed;
}

// Every stored copy the game may play meets what no game writes: each is refused as a copy that cannot
// be read and kept aside, the good copy beside it is played (and goes to every copy at the next cloud
// save), and no input takes more memory than the longest save.
TEST(HostileCopiesTest, EveryStoredCopyRefusesWhatNoGameWritesAndTheGoodCopyIsPlayed) {
    Bomb();
    const long before = Testing::PeakResidentMegabytes();
    const GameState good = Testing::PlayableState(42, GOOD_PLAYTIME);
    // Each row plants one bad and one good copy in different places. Money 42 can then come only
    // from the good one, as the bad states hold -5 or 7 and the bomb holds none.
    const struct {
        const char* name;
        std::function<void(GameManagerHarness&)> plant;
        const char* kept; // the rejected copy's file ending
        const char* log;
    } cases[] = {
        {"local copy out of range",
         [&](GameManagerHarness& h) {
             PlantLocal(h, SaveCodec::Encode(OutOfRange(), KEY).Base64);
             PlantBackend(h, SaveCodec::ToText(good));
         },
         ".txt",
         "The saved copy (Local) holds a value out of range, so it is not loaded: PlayerState.Money is -5"},
        {"local copy with an endless play time",
         [&](GameManagerHarness& h) {
             PlantLocal(h, SaveCodec::Encode(EndlessPlayTime(), KEY).Base64);
             PlantBackend(h, SaveCodec::ToText(good));
         },
         ".txt", "PlayerState.PlaytimeSeconds is 3.0000000054977558e+38, expected 0 to 2147483647"},
        {"local copy that unpacks to a gigabyte",
         [&](GameManagerHarness& h) {
             // Stored, the bomb is small; the limit has to act while it unpacks, long before the
             // gigabyte is reached.
             PlantLocal(h, Base64::Encode(Bomb()));
             PlantBackend(h, SaveCodec::ToText(good));
         },
         ".txt", "Can't DecompressString: the text is longer than 16777216 bytes"},
        {"backend copy out of range",
         [&](GameManagerHarness& h) {
             PlantLocal(h, SaveCodec::Encode(good, KEY).Base64);
             // The bad copy has the longer play time, 1000 against 100, so comparing play times
             // before checking ranges would pick it.
             PlantBackend(h, SaveCodec::ToText(OutOfRange()));
         },
         ".backend.json", "The saved copy (Backend) holds a value out of range, so it is not loaded"},
        {"game-services copy out of range",
         [&](GameManagerHarness& h) {
             PlantLocal(h, SaveCodec::Encode(good, KEY).Base64);
             PlantGameServices(h, Compressed(OutOfRange()));
         },
         ".gameservices.bin",
         "The saved copy (GameServices) holds a value out of range, so it is not loaded"},
        {"game-services copy that unpacks to a gigabyte",
         [&](GameManagerHarness& h) {
             PlantLocal(h, SaveCodec::Encode(good, KEY).Base64);
             PlantGameServices(h, Bomb());
         },
         ".gameservices.bin", "Can't load new save format (GameServices)"},
    };
    for (const auto& c : cases) {
        const auto dir = std::make_shared<TempDir>();
        {
            // The inner scope closes this harness before another opens the same folder. The
            // planted copies outlive it because dir is shared by both.
            GameManagerHarness h(dir);
            c.plant(h);
        }
        GameManagerHarness h(dir);
        h.OpenClouds();
        // Capturing begins before Start(), which is where the copies are read and refused.
        Engine::LogCapture log;
        GameManager& manager = h.Start();
        EXPECT_EQ(manager.GameState().PlayerState.Money, 42) << c.name;
        EXPECT_TRUE(log.ContainsFragment(c.log)) << c.name;
        // The ending tells which place the rejected copy came from.
        const fs::path kept = dir->Path() / ("game_state.rejected-1700000000" + std::string(c.kept));
        EXPECT_TRUE(fs::exists(kept)) << c.name;
        manager.SaveGame();
        manager.SaveGame(); // the third save: every copy holds the good state again
        // Read from the file rather than through the manager, to show that the stored backend copy
        // itself was replaced.
        EXPECT_EQ(SaveCodec::FromText(ReadFile(dir->Path() / "cloud" / "Users" / "device1.json")),
                  manager.GameState())
            << c.name;
        EXPECT_EQ(SaveCodec::DecodeCompressed(h.services.Open("game_state").game->data, KEY),
                  manager.GameState())
            << c.name;
    }
    // The peak never falls, so one check after the loop covers all six rows. Unpacking a bomb in
    // full would hold 1024 MB at once.
    EXPECT_LT(Testing::PeakResidentMegabytes() - before, 512)
        << "an input was unpacked or read without a bound";
}

// The backups are 300 seconds apart, and the good one is the oldest with the shortest play time.
// No current save is planted, so the start has to work back from the newest: the bomb fails on
// unpacking, the next on its range, and the third gives money 42.
TEST(HostileCopiesTest, ABackupThatIsOutOfRangeOrABombIsPassedOverForAnOlderOneThatReads) {
    Bomb();
    const long before = Testing::PeakResidentMegabytes();
    const auto dir = std::make_shared<TempDir>();
    {
        GameManagerHarness h(dir);
        SaveBackups backups(dir->Path() / SaveBackups::FOLDER, h.prefs);
        std::string error;
        ASSERT_TRUE(backups.Keep(SaveCodec::Encode(Testing::PlayableState(42, 10), KEY).Base64, 1'699'999'000,
                                 error));
        ASSERT_TRUE(backups.Keep(SaveCodec::Encode(OutOfRange(), KEY).Base64, 1'699'999'300, error));
        ASSERT_TRUE(backups.Keep(Base64::Encode(Bomb()), 1'699'999'600, error));
    }
    GameManagerHarness h(dir);
    Engine::LogCapture log;
    EXPECT_EQ(h.Start().GameState().PlayerState.Money, 42);
    EXPECT_TRUE(
        log.ContainsFragment("Backup game_state-1699999600.bak (2023-11-14 22:06:40 UTC) cannot be loaded: "
                             "the save unpacks to more than any save"));
    EXPECT_TRUE(
        log.ContainsFragment("Backup game_state-1699999300.bak (2023-11-14 22:01:40 UTC) cannot be loaded: "
                             "the save holds a value out of range: PlayerState.Money is -5"));
    EXPECT_LT(Testing::PeakResidentMegabytes() - before, 512);
}

// The preview at the end is given 3e38 seconds and shows 16666666666666 h 40 min, which is 10^15
// minutes: the play time is capped before it is split into hours and minutes.
TEST(HostileCopiesTest, AnImportReadsAtMostTheLongestSaveFromAnyFileAndChecksEveryRange) {
    Bomb();
    const long before = Testing::PeakResidentMegabytes();
    TempDir dir;
    const fs::path big = dir.Path() / "big.txt";
    // The prefix comes on top of MAX_TEXT_BYTES letters, so the text is over the limit by just the
    // prefix's length.
    WriteFile(big, SaveTransfer::PREFIX + std::string(SaveTransfer::MAX_TEXT_BYTES, 'A'));
    const fs::path bomb = dir.Path() / "bomb.txt";
    // This text is well within the text limit; only unpacking shows its size, hence a different
    // message under the same problem.
    WriteFile(bomb, SaveTransfer::PREFIX + Base64::Encode(Bomb()));
    const fs::path endless = dir.Path() / "endless.txt";
    // Export writes the state without refusing its range, so the check has to happen on reading.
    WriteFile(endless, SaveTransfer::Export(EndlessPlayTime(), KEY));
    const fs::path negative = dir.Path() / "negative.txt";
    WriteFile(negative, SaveTransfer::Export(OutOfRange(), KEY));
    // /dev/zero never ends and reports no useful size, so the reader must stop by counting bytes.
    // The last two rows fail before any text is read.
    const struct {
        fs::path file;
        SaveTransfer::Problem problem;
        const char* message;
    } cases[] = {
        {"/dev/zero", SaveTransfer::Problem::TooLarge,
         "the text is longer than any save (more than 16777216 bytes, 16 MiB)"},
        {big, SaveTransfer::Problem::TooLarge,
         "the text is longer than any save (more than 16777216 bytes, 16 MiB)"},
        {bomb, SaveTransfer::Problem::TooLarge,
         "the save unpacks to more than any save (more than 16777216 bytes"},
        {endless, SaveTransfer::Problem::OutOfRange,
         "the save holds a value out of range: PlayerState.PlaytimeSeconds is 3.0000000054977558e+38"},
        {negative, SaveTransfer::Problem::OutOfRange, "PlayerState.Money is -5, expected 0 or more"},
        {dir.Path(), SaveTransfer::Problem::Unreadable, "is a folder, not a file"},
        {dir.Path() / "missing.txt", SaveTransfer::Problem::Unreadable, "No such file or directory"},
    };
    for (const auto& c : cases) {
        const SaveTransfer::Result result = SaveTransfer::ReadFile(c.file, KEY);
        EXPECT_EQ(result.problem, c.problem) << c.file;
        EXPECT_NE(result.message.find(c.message), std::string::npos) << c.file << ": " << result.message;
        EXPECT_FALSE(result.state.has_value()) << c.file;
    }
    // A preview is shown of copies that are refused too; it never reads out of range.
    EXPECT_EQ(SavePreview::Of(EndlessPlayTime()).Describe(),
              "play time 16666666666666 h 40 min, cave level 1, money 7");
    EXPECT_LT(Testing::PeakResidentMegabytes() - before, 512);
}

} // namespace
} // namespace Brannok
