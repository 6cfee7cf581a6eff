/*
 * Checks how the real game manager handles caves, levels and experience, and that mining on top of
 * it changes the same state. The first tests call the manager directly, with its outside effects
 * replaced by callbacks that write down their calls. The last one connects a mining system to the
 * manager and taps a block until it breaks. It then reads the results from the player's state and
 * from the manager's events.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameManagerHarness.h"
#include "mining/AnalyticsSink.h"
#include "mining/CaveController.h"
#include "mining/GameManagerMiningGame.h"
#include "mining/MiningSystem.h"
#include "mining/MiningTestGame.h"
#include "platform/engine/PointerEvent.h"

namespace Brannok {
namespace {

using Testing::GameManagerHarness;

class GameManagerCavesTest : public ::testing::Test {
protected:
    // The harness is declared first because both references come from it: the game from Start, the
    // player from that game's state.
    GameManagerCavesTest() : game(harness.Start()), player(game.GameState().PlayerState) {
        game.Analytics = &analytics;
    }

    GameManagerHarness harness;
    GameManager& game;
    PlayerState& player;
    AnalyticsSink analytics;
};

TEST_F(GameManagerCavesTest, GetCaveStateCreatesKnownCavesOnceAndRefusesUnknownOnes) {
    EXPECT_EQ(game.GetCaveState("C999"), nullptr);
    const std::size_t before = player.CaveStates.size();
    CaveState* cave = game.GetCaveState("C003");
    ASSERT_NE(cave, nullptr);
    EXPECT_EQ(cave->Level, 1);
    EXPECT_FLOAT_EQ(cave->DifficultyMultiplier, 1.0f);
    EXPECT_EQ(player.CaveStates.size(), before + 1);
    // A second request returns the stored entry itself, not a copy, so changes made through the
    // pointer reach the player's state.
    EXPECT_EQ(game.GetCaveState("C003"), &player.CaveStates.back());
    EXPECT_EQ(player.CaveStates.size(), before + 1);
}

TEST_F(GameManagerCavesTest, LevelUpWithExactExperienceOpensTheNextCaveAndPaysIt) {
    std::vector<std::string> calls;
    game.CaveProgression.TryShowDailyReward = [&] { calls.push_back("daily"); };
    // Callbacks share one list, so the test checks their order as well as their arguments. The
    // review callback writes there too, and its absence from the expected list shows that this
    // level-up does not call it.
    game.CaveProgression.GenerateNewCaveTasks = [&](const std::string& id, int count) {
        calls.push_back("tasks " + id + " " + std::to_string(count));
    };
    game.CaveProgression.AllowCaveGift = [&] { calls.push_back("gift"); };
    game.CaveProgression.ShowReviewPanel = [&] { calls.push_back("review"); };
    std::vector<std::string> events;
    auto subscription = game.onProductEvent.Subscribe(
        [&](const std::string& name, const GameManager::AnalyticsProperties& properties) {
            // Reads just the first property, so an event raised without properties would break
            // this listener.
            events.push_back(name + " " + properties.front().first + "=" + properties.front().second);
        });
    const int need = game.GetExperienceCountToNextLevel();
    EXPECT_EQ(need, game.GameData().BaseCaveLevelExperience);
    // Tops the experience up to exactly the amount needed, so the level-up must accept equality
    // and leave 0 behind.
    game.AddExperience(need - player.Experience);
    game.UpgradeLevel();
    EXPECT_EQ(player.CaveLevel, 2);
    EXPECT_EQ(player.Experience, 0);
    EXPECT_NE(game.GetCaveState(game.Caves()[1].Id), nullptr);
    EXPECT_EQ(player.CurrentCave, "C001"); // the level-up does not switch cave
    EXPECT_EQ(calls, (std::vector<std::string>{"daily", "tasks " + game.Caves()[1].Id + " 3", "gift"}));
    EXPECT_EQ(events, std::vector<std::string>{"uprade_cave CaveLevel=2"});
}

TEST_F(GameManagerCavesTest, CaveLevelAndSelectionRaiseTheirNotifications) {
    std::vector<std::string> levelChanges;
    int caveChanges = 0;
    auto a = game.onCaveLevelChanged.Subscribe([&](std::string id) { levelChanges.push_back(id); });
    auto b = game.onCaveChanged.Subscribe([&] { ++caveChanges; });
    game.UpgradeCaveLevel("C001");
    // An unknown cave is ignored: it has no state to raise and sends no notification.
    game.UpgradeCaveLevel("C999");
    EXPECT_EQ(game.GetCaveState("C001")->Level, 2);
    EXPECT_EQ(levelChanges, std::vector<std::string>{"C001"});
    game.SelectCave("C002");
    EXPECT_EQ(player.CurrentCave, "C002");
    EXPECT_EQ(caveChanges, 1);
}

TEST_F(GameManagerCavesTest, CaveLevelIsReportedOnlyWhenSignedInAndClean) {
    std::vector<int> reported;
    game.CaveProgression.SubmitCaveLevelScore = [&](int level) { reported.push_back(level); };
    // Level 3 comes before the sign-in and level 5 after a detection, so 4 is the one level that
    // may be reported.
    game.ReportCaveLevel(3);
    harness.gameServices->SignIn([](bool) {});
    game.ReportCaveLevel(4);
    harness.guard->ReportDetection();
    game.ReportCaveLevel(5);
    EXPECT_EQ(reported, std::vector<int>{4});
}

TEST_F(GameManagerCavesTest, MiningOnTheLiveManagerPaysThroughItsOperations) {
    MiningSystem mining(game, harness.runtime.Root());
    Testing::RecordingPresentation screen;
    mining.Init(screen);
    mining.Controller().SpawnRandomBlock();
    int experienceChanges = 0;
    auto subscription = game.onExperienceChanged.Subscribe([&](int) { ++experienceChanges; });
    const int destroyedBefore = player.Stats.BlockDestroyed;
    // The cap ends the loop if taps do no damage, and the count check after it then fails.
    for (int taps = 0; taps < 200 && player.Stats.BlockDestroyed == destroyedBefore; ++taps) {
        mining.Controller().OnBlockClick(Engine::PointerEvent{}, 1);
    }
    EXPECT_EQ(player.Stats.BlockDestroyed, destroyedBefore + 1);
    EXPECT_GE(experienceChanges, 1);
    EXPECT_GT(player.Experience, 0);
    EXPECT_EQ(game.Pickaxe, &mining.Pickaxe());

    const int keysBefore = player.RareKeyCount;
    int keyChanges = 0;
    auto keys = game.onKeyChanged.Subscribe([&] { ++keyChanges; });
    mining.Game().AddKey(RarityType::Rare, 2);
    // Adding zero keys must not raise the event, so two calls give one change.
    mining.Game().AddKey(RarityType::Rare, 0);
    EXPECT_EQ(player.RareKeyCount, keysBefore + 2);
    EXPECT_EQ(keyChanges, 1);

    // Starts from a known 1, so adding 0.25 gives 1.25. Reading it through the controller shows
    // that it works on the manager's cave entry, not on a copy.
    player.CaveStates.front().DifficultyMultiplier = 1;
    game.AddCaveDifficultyMultiplier(0.25f);
    EXPECT_FLOAT_EQ(mining.Controller().CaveState()->DifficultyMultiplier, 1.25f);
}

} // namespace
} // namespace Brannok
