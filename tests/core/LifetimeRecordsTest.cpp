/*
 * Checks the running totals kept beside a save: money and experience earned, and blocks destroyed
 * in each cave. A LifetimeRecords is built on the manager between Create and Start, follows the
 * game from there, and has its record stored in the game's prefs when the game is saved. The cases
 * are a new game, a save played before counting began, a replaced save, and the parsing of the
 * stored text.
 */
#include "core/LifetimeRecords.h"

#include <gtest/gtest.h>

#include "core/Config.h"
#include "core/GameManagerHarness.h"
#include "core/PlayableState.h"
#include "core/SaveFolder.h"
#include "core/SaveTransfer.h"

namespace Brannok {
namespace {

using Testing::GameManagerHarness;
using Testing::TempDir;
using Record = LifetimeRecords::Record;

constexpr std::int64_t NOW = GameManagerHarness::NOW;

// Blocks destroyed as the cave controller counts them; each block also earns experience.
void DestroyBlocks(GameManager& manager, int count) {
    for (int i = 0; i < count; ++i) {
        manager.GameState().PlayerState.Stats.BlockDestroyed += 1;
        manager.AddExperience(1);
    }
}

TEST(LifetimeRecordsTest, ANewGameCountsFromItsStartAndTheRecordIsSavedWithTheGame) {
    const auto dir = std::make_shared<TempDir>();
    {
        GameManagerHarness h(dir);
        GameManager& manager = h.Create();
        LifetimeRecords records(manager, h.prefs);
        h.Start();
        manager.AddMoney(50);
        manager.AddMoney(-20); // spending is not earning
        DestroyBlocks(manager, 3);
        ASSERT_NE(manager.GetCaveState("C002"), nullptr);
        manager.SelectCave("C002");
        DestroyBlocks(manager, 2);
        // These blocks bring no experience: C002 ends at 2 + 4 = 6 blocks, while the experience
        // earned stays at 3 + 2 = 5.
        manager.GameState().PlayerState.Stats.BlockDestroyed += 4; // offline blocks, counted by the next save
        manager.SaveGame();
        const Record record = records.Current();
        EXPECT_EQ(record.StartedTimestamp, NOW);
        EXPECT_TRUE(records.CountsWholeLife());
        EXPECT_EQ(record.MoneyEarned, 50);
        EXPECT_EQ(record.ExperienceEarned, 5);
        EXPECT_EQ(record.BlocksIn("C001"), 3);
        EXPECT_EQ(record.BlocksIn("C002"), 6);
    }
    // The later clock shows that the start time is read back, since a record begun in this run
    // would say NOW + 100.
    GameManagerHarness again(dir, NOW + 100);
    GameManager& manager = again.Create();
    LifetimeRecords records(manager, again.prefs);
    again.Start();
    const Record record = records.Current();
    EXPECT_EQ(record.StartedTimestamp, NOW);
    EXPECT_EQ(record.MoneyEarned, 50);
    EXPECT_EQ(record.BlocksIn("C001"), 3);
    EXPECT_EQ(record.BlocksIn("C002"), 6);
}

TEST(LifetimeRecordsTest, AnOlderSaveCountsFromNowAndAReplacedSaveStartsAgain) {
    const auto dir = std::make_shared<TempDir>();
    {
        GameManagerHarness h(dir);
        GameManager& manager = h.Start(); // a save made before the records existed
        // Play time without a record means the game began before counting did, so its start is
        // unknown and stays 0.
        manager.GameState().PlayerState.PlaytimeSeconds = 500.0f;
        DestroyBlocks(manager, 7);
        manager.SaveGame();
    }
    GameManagerHarness h(dir, NOW + 60);
    GameManager& manager = h.Create();
    LifetimeRecords records(manager, h.prefs);
    h.Start();
    DestroyBlocks(manager, 2);
    EXPECT_EQ(records.Current().StartedTimestamp, 0) << "not recorded";
    EXPECT_EQ(records.Current().CountingSince, NOW + 60);
    EXPECT_FALSE(records.CountsWholeLife());
    EXPECT_EQ(records.Current().BlocksIn("C001"), 2) << "only the blocks since counting began";

    GameState imported = Testing::PlayableState(5, 30.0f);
    // The running game has counted 7 + 2 = 9 blocks. After the import counting has to restart from
    // 40, so the next block gives 1, and not 41 or the difference 41 - 9 = 32. The imported money
    // of 5 does not count as earned either.
    imported.PlayerState.Stats.BlockDestroyed = 40;
    const SaveTransfer::Result checked =
        SaveTransfer::Read(SaveTransfer::Export(imported, Config::DEFAULT_HASH), Config::DEFAULT_HASH);
    std::string error;
    ASSERT_TRUE(manager.ImportSave(checked, error)) << error;
    DestroyBlocks(manager, 1);
    const Record record = records.Current();
    EXPECT_EQ(record.MoneyEarned, 0);
    EXPECT_EQ(record.ExperienceEarned, 1);
    EXPECT_EQ(record.BlocksIn("C001"), 1);
    EXPECT_EQ(record.StartedTimestamp, 0);

    // The command line's replacement drops the stored record too.
    manager.SaveGame();
    // Without this the last check would prove nothing, because a key that was never stored is
    // missing too.
    ASSERT_TRUE(h.prefs.HasKey(LifetimeRecords::KEY));
    SaveFolder folder(dir->Path(), Config::DEFAULT_HASH);
    ASSERT_TRUE(folder.Replace(Testing::PlayableState(9), NOW + 120, error)) << error;
    // A new SaveFolder is opened so that the answer comes from the directory and not from the
    // object that did the replacing.
    EXPECT_FALSE(SaveFolder(dir->Path(), Config::DEFAULT_HASH).Store().HasKey(LifetimeRecords::KEY));
}

TEST(LifetimeRecordsTest, AStoredRecordOfTheWrongShapeIsRefusedWithItsReason) {
    // The last number, CountedBlocks, equals the sum over the caves: 5 + 1 = 6.
    const Record good{1700000000, 1700000000, 12, 34, {{"C001", 5}, {"C002", 1}}, 6};
    std::string error;
    const std::optional<Record> read = Record::FromText(good.ToText(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, good);
    // The reason is a part of the expected message, for a bad field its quoted name, so a refusal
    // for some other cause does not pass.
    const struct {
        const char* text;
        const char* reason;
    } bad[] = {
        {"not json", "not a JSON object"},
        {"[]", "not a JSON object"},
        {R"({"StartedTimestamp":0,"CountingSince":0,"MoneyEarned":-1,"ExperienceEarned":0,"BlocksByCave":[],"CountedBlocks":0})",
         "\"MoneyEarned\""},
        {R"({"StartedTimestamp":0,"CountingSince":0,"MoneyEarned":1.5,"ExperienceEarned":0,"BlocksByCave":[],"CountedBlocks":0})",
         "\"MoneyEarned\""},
        {R"({"StartedTimestamp":0,"CountingSince":0,"MoneyEarned":1,"ExperienceEarned":0,"BlocksByCave":[{"Count":2}],"CountedBlocks":0})",
         "\"Id\""},
        {R"({"StartedTimestamp":0,"CountingSince":0,"MoneyEarned":1,"ExperienceEarned":0,"CountedBlocks":0})",
         "\"BlocksByCave\""},
    };
    for (const auto& [text, reason] : bad) {
        // Cleared so that a message left by the previous text cannot satisfy the search.
        error.clear();
        EXPECT_FALSE(Record::FromText(text, error)) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << text << ": " << error;
    }
}

} // namespace
} // namespace Brannok
