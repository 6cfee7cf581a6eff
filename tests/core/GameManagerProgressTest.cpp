/*
 * Checks how progress survives loading, saving and quitting when a stored copy is damaged,
 * rejected, incomplete or can't be written. Tests that need an earlier save put it into the
 * harness's stores before Start, because loading happens there, and then compare the live state
 * with the local copy decoded again. Captured log lines show which copy was taken and why. Cloud
 * results depend on counting saves: every third one reaches the clouds, and Start itself already
 * uses up some of the count.
 */
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "content/CaveData.h"
#include "core/Base64.h"
#include "core/CompressionUtility.h"
#include "core/Config.h"
#include "core/GameManagerHarness.h"
#include "core/PlayableState.h"
#include "core/RejectedSaves.h"
#include "core/SaveCodec.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/secure/AtomicFile.h"
#include "platform/secure/FileSizeLimit.h"
#include "platform/secure/SecureString.h"

namespace Brannok {
namespace {

using Testing::GameManagerHarness;

// Has to equal the key the manager saves with, or LocalCopy could not decode what the manager
// stored.
const std::string KEY = Config::DEFAULT_HASH;

// Reads through the harness's own prefs object, so it shows what the manager last put into the
// store. Proving that a save reached the disk takes a second SecurePrefs opened on the folder.
GameState LocalCopy(const GameManagerHarness& h) {
    return SaveCodec::DecodeBase64(h.prefs.GetString(GameManager::SAVE_KEY), KEY);
}

// The local store's form of a state text, made by hand so a test can store what the game never writes.
std::string LocalForm(const std::string& json) {
    // Encrypts, then compresses, then encodes as Base64. The reader undoes the steps in the
    // opposite order, so changing the order here would make copies fail for another reason than
    // the one under test.
    return Base64::Encode(
        CompressionUtility::CompressString(Toolkit::SecureString::EncryptToString(json, KEY)));
}

// Binary mode keeps the bytes as they are for an exact comparison. A file that does not exist
// gives an empty string, which then fails the comparison with the expected text.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The play time matters as much as the money: when several copies can be read, loading prefers the
// one played longer.
GameState Played(int money, float playtime) {
    return Testing::PlayableState(money, playtime);
}

TEST(GameManagerProgressTest, ADamagedLocalCopyIsAFailedLoadNotADetectionAndIsKeptThenReplaced) {
    GameManagerHarness h;
    // The stored money's check word no longer matches (a damaged disk, an edit by hand).
    Json damaged = Played(5, 50).ToJson();
    // Flipping the lowest bit gives a different check word whatever the old one was, and the field
    // stays a valid 32-bit integer. So the JSON still parses and only the check can fail.
    damaged["PlayerState"]["Money"]["check"] =
        damaged["PlayerState"]["Money"]["check"].get<std::int32_t>() ^ 1;
    const std::string stored = LocalForm(damaged.dump());
    h.prefs.SetString(GameManager::SAVE_KEY, stored);
    // The backend holds plain state text, not the encrypted local form. This readable copy is what
    // loading falls back on; its money of 7 tells it apart from the damaged copy's 5.
    h.store.Write("Users/device1", SaveCodec::ToText(Played(7, 100)), "");
    h.OpenClouds();
    Engine::LogCapture capture;
    GameManager& manager = h.Start();

    EXPECT_TRUE(capture.Contains("Can't load save data (Local)"));
    EXPECT_TRUE(capture.Contains("Loaded cloud save"));
    // A detection would do more than raise a flag: the manager stops saving while one is active,
    // so the damaged copy could not be replaced below.
    EXPECT_FALSE(h.guard->IsDetected());
    EXPECT_FALSE(Toolkit::TamperDetection::IsDetected());
    EXPECT_EQ(manager.GameState().PlayerState.Money, 7);
    // The damaged copy was put aside before the save at the end of loading replaced it.
    const auto kept = h.dir->Path() / RejectedSaves::FileName("Local", GameManagerHarness::NOW);
    EXPECT_EQ(ReadFile(kept), stored);
    EXPECT_TRUE(capture.Contains("The unreadable save (Local) was kept at " + kept.string()));
    EXPECT_EQ(LocalCopy(h).PlayerState.Money, 7);
}

TEST(GameManagerProgressTest, CopiesTheReaderRejectsAreKeptBesideTheStoreBeforeANewGameOverwritesThem) {
    GameManagerHarness h;
    // The text fuzzing found: it decrypts, but no float holds 1e39.
    const std::string local = LocalForm(
        R"({"PlayerState":{"CurrentCave":"C001","CaveStates":[{"Id":"C001","DifficultyMultiplier":1e39}]}})");
    h.prefs.SetString(GameManager::SAVE_KEY, local);
    // This is well-formed JSON, but the player state is an array where an object is needed, so the
    // reader rejects it rather than the parser.
    h.store.Write("Users/device1", R"({"PlayerState": []})", "");
    h.OpenClouds();
    Engine::LogCapture capture;
    GameManager& manager = h.Start();

    // With both copies rejected nothing is left to load, so a new game starts, and its saves
    // replace the local copy.
    EXPECT_TRUE(capture.Contains("New save"));
    const auto dir = h.dir->Path();
    // The file name is built from the trusted time, which the harness fixes at NOW, so the test
    // can work it out in advance.
    EXPECT_EQ(ReadFile(dir / RejectedSaves::FileName("Local", GameManagerHarness::NOW)), local);
    EXPECT_EQ(ReadFile(dir / RejectedSaves::FileName("Backend", GameManagerHarness::NOW)),
              R"({"PlayerState": []})");
    EXPECT_EQ(LocalCopy(h), manager.GameState());

    // A second rejection in the same second keeps the first file and adds another.
    std::string error;
    // Calls Keep directly with the same source name and second as the rejection during Start, so
    // the first name is already taken and the new file gets the suffix -2.
    const auto again =
        RejectedSaves::Keep(dir, SaveSelector::RejectedCopy{"Local", "x"}, GameManagerHarness::NOW, error);
    ASSERT_TRUE(again.has_value()) << error;
    EXPECT_EQ(again->filename(), "game_state.rejected-1700000000-2.txt");
    EXPECT_EQ(ReadFile(dir / RejectedSaves::FileName("Local", GameManagerHarness::NOW)), local);
}

TEST(GameManagerProgressTest, LoadRepairsAMissingCaveAndAMissingPickaxe) {
    // Builds a save that plays one cave and has opened the given ones. It returns plain state
    // text, which the local store's reader accepts as well as the encrypted form.
    const auto withCaves = [](const std::string& current, const std::vector<std::string>& opened) {
        GameState state = Played(0, 0);
        state.PlayerState.CurrentCave = current;
        state.PlayerState.CaveStates.clear();
        for (const std::string& id : opened) {
            state.PlayerState.CaveStates.push_back(CaveState{id, 1, 1.0f, 0, 0, 0});
        }
        return SaveCodec::ToText(state);
    };
    // The pickaxe record can be absent in two ways, as a missing key or as an explicit null, and
    // both must lead to the same repair.
    Json noPickaxe = Played(0, 0).ToJson();
    noPickaxe["PlayerState"].erase("PickaxeState");
    Json nullPickaxe = Played(0, 0).ToJson();
    nullPickaxe["PlayerState"]["PickaxeState"] = nullptr;
    struct Case {
        const char* name;
        std::string json;
        const char* expectedCave;
        const char* expectedLog;
    };
    // An opened cave that the content knows is preferred: with C999 and C002 opened, play moves to
    // C002. With only C999 opened there is none, so play moves to the starting cave C001.
    const Case cases[] = {
        {"renamed cave", withCaves("C999", {"C999", "C002"}), "C002",
         "The saved cave \"C999\" does not exist: playing \"C002\" instead"},
        {"no opened cave exists", withCaves("C999", {"C999"}), "C001",
         "The saved cave \"C999\" does not exist: playing \"C001\" instead"},
        {"missing pickaxe", noPickaxe.dump(), "C001",
         "The save has no pickaxe record: the pickaxe starts as in a new game"},
        {"null pickaxe", nullPickaxe.dump(), "C001",
         "The save has no pickaxe record: the pickaxe starts as in a new game"},
    };
    for (const Case& c : cases) {
        GameManagerHarness h;
        h.prefs.SetString(GameManager::SAVE_KEY, c.json);
        Engine::LogCapture capture;
        GameManager& manager = h.Start();
        const PlayerState& player = manager.GameState().PlayerState;
        EXPECT_TRUE(capture.Contains("Loaded local save")) << c.name;
        EXPECT_TRUE(capture.Contains(c.expectedLog)) << c.name;
        EXPECT_EQ(player.CurrentCave, c.expectedCave) << c.name;
        EXPECT_NE(manager.Content().FindCave(player.CurrentCave), nullptr) << c.name;
        // Knowing the cave is not enough; it also needs an entry among the opened caves. In the
        // second case C001 was not in the save, so the repair has to add it.
        EXPECT_TRUE(std::any_of(player.CaveStates.begin(), player.CaveStates.end(),
                                [&](const CaveState& cave) { return cave.Id == player.CurrentCave; }))
            << c.name;
        ASSERT_TRUE(player.PickaxeState.has_value()) << c.name;
        // Matches both the missing and the null case, whose pickaxe must have a new game's levels.
        if (std::string(c.name).ends_with("pickaxe")) {
            const PickaxeState& pickaxe = *player.PickaxeState;
            EXPECT_EQ(std::vector<int>({pickaxe.DamageLevel, pickaxe.WealthLevel, pickaxe.ExperienceLevel,
                                        pickaxe.AutoClickLevel}),
                      std::vector<int>({1, 1, 1, 0}))
                << c.name;
        }
        // The repair is stored by the save that ends loading, so the next start does not need it
        // again.
        EXPECT_EQ(LocalCopy(h).PlayerState.CurrentCave, c.expectedCave) << c.name;
    }
}

TEST(GameManagerProgressTest, PlayTimeKeepsGrowingLongAfterAFloatSumStalls) {
    struct Case {
        float start;
        double frameSeconds;
    };
    // A float sum stops at 2^20 s at 60 fps and at 2^17 s at 144 fps; later starts stall it sooner.
    const Case cases[] = {{1048576.0f, 1.0 / 60}, {131072.0f, 1.0 / 144}, {16777216.0f, 1.0 / 60}};
    // At 1048576 neighbouring floats are 0.125 apart, so adding a frame of 1/60 s rounds back to
    // the same number. The total has to be gathered with more precision than the float field
    // offers.
    for (const Case& c : cases) {
        GameManagerHarness h;
        h.prefs.SetString(GameManager::SAVE_KEY, SaveCodec::Encode(Played(1, c.start), KEY).Base64);
        GameManager& manager = h.Start();
        // One minute is 3600 frames at 60 fps and 8640 at 144. Rounding matters because the
        // division may land just below the whole number, and a plain cast would then lose a frame.
        const int frames = static_cast<int>(std::lround(60.0 / c.frameSeconds));
        for (int i = 0; i < frames; ++i) {
            h.runtime.Frame(static_cast<float>(c.frameSeconds));
        }
        manager.SaveGame();
        const float played = manager.GameState().PlayerState.PlaytimeSeconds;
        // Within the float field's step at that size (2 s at 2^24).
        EXPECT_NEAR(played - c.start, 60.0f, c.start * 1.2e-7f) << c.start;
        // So the copy saved now outweighs one saved when the minute began.
        EXPECT_GT(LocalCopy(h).PlayerState.PlaytimeSeconds, c.start) << c.start;
    }
}

TEST(GameManagerProgressTest, TheGameServicesGetThePlayTimeInWholeSecondsWithinTheIntRange) {
    // 77.9 is cut to 77, not rounded to 78. 3e38 does not fit an int, and converting it directly
    // would be undefined in C++, so it is held at the top of the range; a negative time becomes 0.
    const std::pair<float, int> cases[] = {{77.9f, 77}, {3e38f, 2147483647}, {-5.0f, 0}};
    for (const auto& [playtime, seconds] : cases) {
        GameManagerHarness h;
        // Without the sign-in the game services would be skipped and there would be no saved game
        // to open.
        h.OpenClouds();
        GameManager& manager = h.Start(); // save 1
        manager.GameState().PlayerState.PlaytimeSeconds = playtime;
        manager.SaveGame();
        manager.SaveGame(); // save 3: both clouds
        const auto game = h.services.Open("game_state").game;
        ASSERT_TRUE(game.has_value());
        EXPECT_EQ(game->playedSeconds, seconds) << playtime;
    }
}

TEST(GameManagerProgressTest, ASaveThatCannotWriteTheLocalCopySaysWhyUntilOneSucceeds) {
    // What stands in the way of the store file: a folder where it should be, or a full disk.
    for (const bool diskFull : {false, true}) {
        // The folder is made before the harness so that the obstacle is in place when the prefs
        // open their store in it.
        auto dir = std::make_shared<Testing::TempDir>();
        const std::filesystem::path store = dir->Path() / "secure_prefs.dat";
        // Being optional, the limit can be lifted in the middle of the test with reset, as when
        // space is freed on the disk.
        std::optional<Testing::FileSizeLimit> full;
        if (diskFull) {
            full.emplace(200);
        } else {
            std::filesystem::create_directory(store);
        }
        GameManagerHarness h(dir);
        std::vector<std::string> reasons;
        GameManager* manager = nullptr;
        Engine::LogCapture capture;
        // The saves inside Start fail already, before anyone can subscribe. They show in
        // SaveFailure and the log but are not among the collected reasons.
        manager = &h.Start();
        const Engine::Subscription failed =
            manager->onSaveFailed.Subscribe([&](const std::string& reason) { reasons.push_back(reason); });
        EXPECT_NE(manager->SaveFailure().find(store.string()), std::string::npos) << manager->SaveFailure();
        EXPECT_TRUE(capture.Contains("Game not saved: " + manager->SaveFailure())) << diskFull;
        manager->SaveGame();
        // Just the one explicit save since subscribing is counted.
        ASSERT_EQ(reasons.size(), 1u) << diskFull;
        EXPECT_EQ(reasons[0], manager->SaveFailure());

        if (diskFull) {
            full.reset();
        } else {
            std::filesystem::remove(store);
        }
        manager->SaveGame();
        // A successful save clears the reason, and it does so without raising the failure
        // notification again.
        EXPECT_EQ(manager->SaveFailure(), "") << diskFull;
        EXPECT_EQ(reasons.size(), 1u) << diskFull;
        // A second store object reads the folder afresh, which proves that the state reached the
        // disk and not only the memory of the first one.
        Toolkit::SecurePrefs reopened(dir->Path());
        EXPECT_EQ(SaveCodec::DecodeBase64(reopened.GetString(GameManager::SAVE_KEY), KEY),
                  manager->GameState());
        EXPECT_EQ(Toolkit::AtomicFile::RemoveLeftovers(dir->Path()), 0) << "a temporary was left behind";
    }
}

TEST(GameManagerProgressTest, QuittingSavesTheLocalCopyAndTheCloudsOnlyOnTheirTurn) {
    // The quit state belongs to the whole process, so it is cleared before the test and again at
    // its end, or other tests would start as if already quitting.
    Engine::Application::ResetQuit();
    {
        // Before the game has loaded there is nothing to save.
        GameManagerHarness h;
        // Created but not started, so a quit finds a manager without a loaded state and must leave
        // the store without a save.
        h.runtime.Root().Add<GameManager>(GameManagerServices{Testing::SharedContent(), h.prefs, *h.backend,
                                                              *h.gameServices, *h.time, *h.guard, h.random});
        Engine::Application::FinishQuit();
        EXPECT_FALSE(h.prefs.HasKey(GameManager::SAVE_KEY));
        Engine::Application::ResetQuit();
    }
    GameManagerHarness h;
    GameManager& manager = h.Start(); // saves 1 and 2: a new game's first shop, then loading
    manager.SaveGame();               // save 3: both clouds
    // Five seconds is less than the 20-second autosave interval, so this play time can reach the
    // local copy only through the save on quitting.
    h.runtime.Advance(5);
    Engine::LogCapture capture;
    Engine::Application::FinishQuit(); // save 1 of the next turn: local only
    Engine::Application::FinishQuit(); // once per quit
    EXPECT_EQ(capture.Count("Saving before quitting"), 1);
    EXPECT_NEAR(LocalCopy(h).PlayerState.PlaytimeSeconds, 5.0f, 0.02f);
    EXPECT_EQ(LocalCopy(h), manager.GameState());
    EXPECT_EQ(capture.Count("Save Game CLOUD (Backend)"), 0);
    // Clearing the quit state lets the next FinishQuit save again. The turn now stands at 1, so
    // the explicit save makes it 2 and that quit makes it 3.
    Engine::Application::ResetQuit();
    manager.SaveGame();                // save 2
    Engine::Application::FinishQuit(); // save 3: a quit on the clouds' turn writes them too
    EXPECT_EQ(capture.Count("Save Game CLOUD (Backend)"), 1);
    Engine::Application::ResetQuit();
}

} // namespace
} // namespace Brannok
