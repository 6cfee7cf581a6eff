/*
 * Checks the game manager's life from loading or creating a state, through accounting and periodic
 * work, to saving it locally and in the clouds. Start picks a copy, repairs it and saves the
 * result. After that, changes stay in memory until an explicit save, the autosave or an event such
 * as a completed tutorial stores them. A shared counter sends every third save to the clouds too,
 * so the saves made inside Start shift the count in the tests. The harness's manual clock makes
 * the timed routines run at known moments.
 */
#include <fstream>
#include <limits>
#include <sstream>

#include <gtest/gtest.h>

#include "core/CompressionUtility.h"
#include "core/Config.h"
#include "core/GameManagerHarness.h"
#include "core/PlayableState.h"
#include "core/SaveCodec.h"
#include "core/SaveSelector.h"
#include "platform/engine/Log.h"

namespace Brannok {
namespace {

using Testing::GameManagerHarness;

// Encode and the decoders below use this key, which has to be the one the manager saves with.
const std::string KEY = Config::DEFAULT_HASH;

// A fixture that can't be opened comes back as empty text without an error here, so a wrong name
// shows up only in the expectations of the test using it.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(BRANNOK_TEST_DATA_DIR) + "/saves/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Decodes the copy in the harness's prefs, so a comparison with it covers the whole encoding path
// and not just the live state.
GameState LocalCopy(const GameManagerHarness& h) {
    return SaveCodec::DecodeBase64(h.prefs.GetString(GameManager::SAVE_KEY), KEY);
}

TEST(GameManagerTest, WithoutAnyCopyStartsANewGameAndSavesIt) {
    GameManagerHarness h;
    // Begins before Start so that the messages and saves of loading are captured; the tests that
    // count later saves create theirs after Start.
    Engine::LogCapture capture;
    GameManager& manager = h.Start();
    EXPECT_TRUE(capture.Contains("New save"));
    // The first game shop is generated (and saved) before the save that ends loading.
    EXPECT_EQ(capture.Count("Game Saved LOCAL"), 2);
    ASSERT_TRUE(manager.GameState().PlayerState.GameShop.has_value());
    EXPECT_EQ(manager.GameState().PlayerState.GameShop->Items.size(), 4u);
    // The time comes from the harness's fixed trusted clock, not from the system, so it can be
    // compared exactly.
    EXPECT_EQ(manager.GameState().PlayerState.GameShop->LastUpdateTimestamp, GameManagerHarness::NOW);
    const PlayerState& player = manager.GameState().PlayerState;
    ASSERT_EQ(player.CaveStates.size(), 1u);
    EXPECT_EQ(player.CaveStates[0].Id, "C001");
    EXPECT_EQ(player.CaveStates[0].Level, 1);
    EXPECT_EQ(player.CaveStates[0].DifficultyMultiplier, 1.0f);
    EXPECT_EQ(player.CaveStates[0].CurrentDepth, 0);
    EXPECT_EQ(player.CurrentCave, "C001");
    EXPECT_EQ(player.CaveLevel, 1);
    EXPECT_EQ(player.Money, 0);
    EXPECT_EQ(player.CommonKeyCount + player.LegendaryKeyCount, 0);
    EXPECT_TRUE(player.Items.empty());
    EXPECT_EQ(player.StorageState.Level, 1);
    const PickaxeState& pickaxe = *player.PickaxeState;
    EXPECT_EQ(std::vector<int>({pickaxe.DamageLevel, pickaxe.WealthLevel, pickaxe.ExperienceLevel,
                                pickaxe.AutoClickLevel}),
              std::vector<int>({1, 1, 1, 0}));
    EXPECT_FALSE(pickaxe.Runes[0].has_value());
    // New states follow the order of the upgrade definitions, one for each. The sizes must agree
    // before the loop, which uses one index for both lists.
    ASSERT_EQ(player.RebirthUpgradeStates.size(), manager.RebirthUpgrades().size());
    for (std::size_t i = 0; i < player.RebirthUpgradeStates.size(); ++i) {
        EXPECT_EQ(player.RebirthUpgradeStates[i].Id, manager.RebirthUpgrades()[i].Id);
        EXPECT_EQ(player.RebirthUpgradeStates[i].Level, 0);
    }
    EXPECT_EQ(player.LastSaveTimestamp, GameManagerHarness::NOW);
    // Comparing whole states shows that nothing changed after the last save of loading.
    EXPECT_EQ(LocalCopy(h), manager.GameState());
}

TEST(GameManagerTest, LoadsThePlainLocalFixtureAndRepairsIt) {
    GameManagerHarness h;
    // The fixture goes in as it is, without encryption or compression: the local store's reader
    // takes plain JSON too.
    h.prefs.SetString(GameManager::SAVE_KEY, Fixture("plain.json"));
    Engine::LogCapture capture;
    GameManager& manager = h.Start();
    EXPECT_TRUE(capture.Contains("Loaded local save"));
    EXPECT_FALSE(capture.Contains("New save"));
    const PlayerState& player = manager.GameState().PlayerState;
    EXPECT_EQ(player.Money, 1234);
    EXPECT_EQ(player.CurrentCave, "C002");
    // Every stack and task whose definition is missing is dropped; every upgrade gets a state.
    for (const ItemState& item : player.Items) {
        EXPECT_NE(manager.Content().FindItem(item.Id), nullptr) << item.Id;
    }
    EXPECT_EQ(player.RebirthUpgradeStates.size(), manager.RebirthUpgrades().size());
}

TEST(GameManagerTest, DropsUnknownItemsAndTasksKeepsKnownOnesAndAppliesTheEpsUpgrade) {
    GameManagerHarness h;
    const GameContent& content = Testing::SharedContent();
    ASSERT_FALSE(content.Items().empty());
    ASSERT_FALSE(content.Tasks().empty());
    const RebirthUpgrade* eps = content.FindRebirthUpgrade("eps_multiplier");
    ASSERT_NE(eps, nullptr);
    GameState saved = Testing::PlayableState(0);
    // The unknown item comes first, so dropping it must move the known one to index 0. The ids of
    // known items and tasks are taken from the content, so the test does not depend on particular
    // names.
    saved.PlayerState.Items = {ItemState{"no_such_item", 3, ""}, ItemState{content.Items()[0]->Id, 2, ""}};
    TaskState unknownTask;
    unknownTask.Id = "no_such_task";
    TaskState knownTask;
    knownTask.Id = content.Tasks()[0].Id;
    saved.PlayerState.Tasks = {unknownTask, knownTask};
    // Only one upgrade is saved. Loading must keep its level of 3 and add states for the others.
    saved.PlayerState.RebirthUpgradeStates = {RebirthUpgradeState{"eps_multiplier", 3}};
    h.prefs.SetString(GameManager::SAVE_KEY, SaveCodec::Encode(saved, KEY).Base64);
    GameManager& manager = h.Start();
    const PlayerState& player = manager.GameState().PlayerState;
    ASSERT_EQ(player.Items.size(), 1u);
    EXPECT_EQ(player.Items[0].Id, content.Items()[0]->Id);
    ASSERT_EQ(player.Tasks.size(), 1u);
    EXPECT_EQ(player.Tasks[0].Id, content.Tasks()[0].Id);
    EXPECT_EQ(player.RebirthUpgradeStates.size(), content.RebirthUpgrades().size());
    EXPECT_EQ(player.RebirthUpgradeStates[0].Level, 3);
    // The value is a percentage per level on top of a base factor of 1: a value of 100 at level 3
    // would give a factor of 4.
    EXPECT_FLOAT_EQ(manager.ExperiencePerSecondMultiplier, eps->Value * 3 / 100 + 1);
}

TEST(GameManagerTest, ALocalCopyWithAnEmptyCaveCountsAsNoSave) {
    GameManagerHarness h;
    h.prefs.SetString(GameManager::SAVE_KEY, Fixture("empty_cave.json"));
    Engine::LogCapture capture;
    GameManager& manager = h.Start();
    // An empty cave makes the copy count as no save at all, whereas a save naming a cave that does
    // not exist is loaded and repaired.
    EXPECT_TRUE(capture.Contains("New save"));
    EXPECT_EQ(manager.GameState().PlayerState.Money, 0);
}

TEST(GameManagerTest, CloudsAreWrittenOnEveryThirdSave) {
    GameManagerHarness h;
    // Signing in comes before the saves, because the game services are skipped for a player who is
    // not signed in.
    h.OpenClouds();
    GameManager& manager = h.Start(); // saves 1 (the new game shop) and 2 (loading)
    manager.GameState().PlayerState.PlaytimeSeconds = 77.9f;
    Engine::LogCapture capture;
    EXPECT_EQ(manager.CurrentSaveCount(), 2);
    // Both clouds are still empty after two saves, so what is found below must come from the
    // third.
    EXPECT_FALSE(h.store.Read("Users/device1").value.has_value());
    EXPECT_FALSE(h.services.Open("game_state").game.has_value());
    manager.SaveGame(); // save 3: both clouds
    // The counter goes back to 0 after a cloud turn, so the next one is again three saves away.
    EXPECT_EQ(manager.CurrentSaveCount(), 0);
    const auto backend = h.store.Read("Users/device1");
    ASSERT_TRUE(backend.value.has_value());
    // The two clouds hold different forms of one state: the backend has plain text, while the game
    // services have the compressed, encrypted bytes without Base64.
    EXPECT_EQ(SaveCodec::FromText(*backend.value), manager.GameState());
    const auto game = h.services.Open("game_state").game;
    ASSERT_TRUE(game.has_value());
    EXPECT_EQ(game->playedSeconds, 77);
    EXPECT_EQ(SaveCodec::DecodeCompressed(game->data, KEY), manager.GameState());
    EXPECT_EQ(capture.Count("Save Game CLOUD (Backend) Completed"), 1);
    EXPECT_EQ(capture.Count("Save Game CLOUD (GameServices) Completed: Success"), 1);
    // These two bring the counter from 0 to 2, one short of the next cloud turn, so the backend is
    // not written again.
    manager.SaveGame();
    manager.SaveGame();
    EXPECT_EQ(capture.Count("Save Game CLOUD (Backend)"), 1);
}

TEST(GameManagerTest, GameServicesAreSkippedWhenNotSignedInButTheBackendIsWritten) {
    GameManagerHarness h;
    GameManager& manager = h.Start();
    // Start has used saves 1 and 2 for the new game, so this call is already the third, on which
    // the clouds get their turn.
    manager.SaveGame();
    manager.SaveGame();
    EXPECT_TRUE(h.store.Read("Users/device1").value.has_value());
    // The missing sign-in holds back the game services alone; the backend write does not wait for
    // it.
    EXPECT_FALSE(h.services.Open("game_state").game.has_value());
}

TEST(GameManagerTest, AutosavesEveryTwentySecondsOfPlayAndCountsPlayTime) {
    GameManagerHarness h;
    GameManager& manager = h.Start();
    // Created after Start, so the two saves of loading are not counted.
    Engine::LogCapture capture;
    // Stops just short of the 20-second interval. The next steps reach 20.5 s and 40.5 s, each
    // passing one more autosave.
    h.runtime.Advance(19.5);
    EXPECT_EQ(capture.Count("Game Saved LOCAL"), 0);
    h.runtime.Advance(1.0);
    EXPECT_EQ(capture.Count("Game Saved LOCAL"), 1);
    h.runtime.Advance(20.0);
    EXPECT_EQ(capture.Count("Game Saved LOCAL"), 2);
    EXPECT_NEAR(manager.GameState().PlayerState.PlaytimeSeconds, 40.5f, 0.05f);
    // The stored time is that of the autosave at about 40 s; the half second played since then is
    // only in the live state.
    EXPECT_NEAR(LocalCopy(h).PlayerState.PlaytimeSeconds, 40.0f, 0.1f);
}

TEST(GameManagerTest, NothingIsSavedWhileTamperingIsDetected) {
    GameManagerHarness h;
    h.OpenClouds();
    GameManager& manager = h.Start();
    const std::string before = h.prefs.GetString(GameManager::SAVE_KEY);
    // A corrupted protected integer sets off the detection. Its value is read only for the check
    // that reading performs, so the result is thrown away.
    Toolkit::SecureInt value = 5;
    value.Corrupt_ForTests();
    (void)value.Value();
    ASSERT_TRUE(h.guard->IsDetected());
    // Changes the state so that a save that slipped through would leave a different local copy.
    manager.AddMoney(100);
    Engine::LogCapture capture;
    // Three attempts in a row would include a cloud turn wherever the counter stands, so the
    // clouds are covered too.
    for (int i = 0; i < 3; ++i) {
        manager.SaveGame();
    }
    // Runs past the autosave interval, because timed saves have to be held back just like explicit
    // ones.
    h.runtime.Advance(21);
    EXPECT_EQ(capture.Count("Game Saved LOCAL"), 0);
    EXPECT_EQ(h.prefs.GetString(GameManager::SAVE_KEY), before);
    EXPECT_FALSE(h.store.Read("Users/device1").value.has_value());
    // The detection is shared by the whole process, so it must be cleared here: a later test that
    // does not use the harness would otherwise inherit it and save nothing.
    Toolkit::TamperDetection::Reset();
}

TEST(GameManagerTest, FailedCompressionKeepsThePreviousLocalCopy) {
    GameManagerHarness h;
    GameManager& manager = h.Start();
    const std::string before = h.prefs.GetString(GameManager::SAVE_KEY);
    // Makes the live money 500 while the stored copy has 0, so a replaced copy could be told from
    // a kept one.
    manager.AddMoney(500);
    Engine::LogCapture capture;
    // Must come right before the save, since it is the next compression that fails.
    CompressionUtility::FailNextCompression_ForTests();
    manager.SaveGame();
    EXPECT_TRUE(capture.ContainsFragment("Can't CompressString: "));
    EXPECT_EQ(h.prefs.GetString(GameManager::SAVE_KEY), before);
    // Opens the folder again to check that the file still decodes too, not only the value held in
    // memory.
    Toolkit::SecurePrefs reopened(h.dir->Path());
    EXPECT_EQ(SaveCodec::DecodeBase64(reopened.GetString(GameManager::SAVE_KEY), KEY).PlayerState.Money, 0);
}

TEST(GameManagerTest, AccountingRaisesItsNotificationsWithTheNewValues) {
    GameManagerHarness h;
    GameManager& manager = h.Start();
    std::vector<int> money;
    std::vector<int> experience;
    std::vector<GraphicsQuality> qualities;
    auto a = manager.onMoneyChanged.Subscribe([&](int v) { money.push_back(v); });
    auto b = manager.onExperienceChanged.Subscribe([&](int v) { experience.push_back(v); });
    auto c = manager.onGraphicsQualityChanged.Subscribe([&](GraphicsQuality q) { qualities.push_back(q); });
    Engine::LogCapture capture;
    manager.AddMoney(50);
    manager.AddMoney(-20);
    manager.AddExperience(7);
    manager.AddExperience(-10);
    manager.SetGraphicsQuality(GraphicsQuality::Low);
    // Subscribers get the new total and not the amount added: 0 + 50 gives 50, then 50 - 20 gives
    // 30.
    EXPECT_EQ(money, (std::vector<int>{50, 30}));
    // Experience may go below zero: 7 - 10 gives -3 and is not held at 0.
    EXPECT_EQ(experience, (std::vector<int>{7, -3}));
    // Counters hold at the int range's top instead of wrapping to a negative amount.
    manager.AddMoney(std::numeric_limits<int>::max());
    manager.AddExperience(std::numeric_limits<int>::max());
    EXPECT_EQ(money.back(), std::numeric_limits<int>::max());
    // Starting from -3 the sum still fits, so it is exact. Money started from 30, would have
    // passed the top and is held there.
    EXPECT_EQ(experience.back(), std::numeric_limits<int>::max() - 3);
    manager.AddExperience(10);
    // Adding 10 to a total 3 below the top would pass it by 7, so it stops at the top.
    EXPECT_EQ(experience.back(), std::numeric_limits<int>::max());
    EXPECT_EQ(qualities, (std::vector<GraphicsQuality>{GraphicsQuality::Low}));
    EXPECT_EQ(manager.GameState().GraphicsQuality, GraphicsQuality::Low);
    // Neither the accounting nor the quality setting saves by itself; the changes wait for the
    // next save.
    EXPECT_EQ(capture.Count("Game Saved LOCAL"), 0);
}

TEST(GameManagerTest, ACompletedTutorialIsRecordedAndSavedOnce) {
    GameManagerHarness h;
    GameManager& manager = h.Start();
    Engine::LogCapture capture;
    manager.OnTutorialCompleted("navigation_panel_tutorial");
    // The repeated report finds the tutorial already recorded, so it adds no second entry and
    // causes no second save.
    manager.OnTutorialCompleted("navigation_panel_tutorial");
    EXPECT_EQ(manager.GameState().PlayerState.CompletedTutorialsIds,
              (std::vector<std::string>{"navigation_panel_tutorial"}));
    EXPECT_EQ(capture.Count("Game Saved LOCAL"), 1);
    EXPECT_EQ(LocalCopy(h).PlayerState.CompletedTutorialsIds.size(), 1u);
}

TEST(GameManagerTest, PeriodicRoutinesRunOnRealTime) {
    GameManagerHarness h;
    GameManager& manager = h.Start();
    std::vector<int> checks;
    // Packs the three counts into one number, so 3 blocks, 2 clicks and 1 dynamite give 321 and
    // swapped arguments would show.
    manager.PeriodicAchievementCheck = [&](int blocks, int clicks, int dynamite) {
        checks.push_back(blocks * 100 + clicks * 10 + dynamite);
    };
    PlayerState& player = manager.GameState().PlayerState;
    player.Stats.BlockDestroyed = 3;
    player.Stats.ClickCount = 2;
    player.Stats.UseDynamiteCount = 1;
    player.StorageState.ExperiencePerSecond = 2.7f;
    // Game time stopped: the routines still run on real time.
    h.runtime.SetTimeScale(0);
    // Stops just before the first payout at one second; the next step passes it, and 2.7 pays 2
    // with 0.7 kept.
    h.runtime.Advance(0.99);
    EXPECT_EQ(player.Experience, 0);
    h.runtime.Advance(0.02);
    EXPECT_EQ(player.Experience, 2);
    h.runtime.Advance(4.0);
    // After the first payout the sums are 3.4, 3.1, 2.8 and 3.5, paying 3, 3, 2 and 3. That makes
    // 13 in all, the whole part of 5 × 2.7 = 13.5.
    EXPECT_EQ(player.Experience, 2 + 3 + 3 + 2 + 3); // the 0.7 a second carried from payout to payout
    // In the 5.01 s run so far the achievement check came exactly once, much less often than the
    // payout.
    EXPECT_EQ(checks, std::vector<int>{321});
    // Play time follows game time, which stands still at a time scale of 0.
    EXPECT_EQ(player.PlaytimeSeconds, 0.0f);
}

} // namespace
} // namespace Brannok
