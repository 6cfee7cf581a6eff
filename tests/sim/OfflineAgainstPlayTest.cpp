/*
 * Compares the income paid for time away with what the simulation earns in play. Each test
 * prepares a player in one SimulatedGame, closes it, and opens a second on the same directory with
 * a later start time, which makes the gap count as absence. The state passes between the two only
 * through that directory, so the first game must be gone before the second is built.
 */
#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "core/GameManager.h"
#include "core/GameManagerHarness.h"
#include "core/OfflineIncome.h"
#include "mining/GameManagerMiningGame.h"
#include "mining/MiningSystem.h"
#include "mining/Pickaxe.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "sim/SimulatedGame.h"

namespace Brannok {
namespace {

constexpr std::int64_t START = 1'700'000'000;
constexpr int HOUR = 3600;

// One player to test; name only labels failure messages, and cave is a content id that Prepare
// turns into an index.
struct Standing {
    const char* name;
    const char* cave;
    int autoClick, damage, wealth, experience;
};

// The state after the first steps a player takes: the tutorials that hold back keys, money and geodes
// done, a cave, pickaxe levels and no storage (only the automatic hits earn).
void Prepare(GameManager& manager, const Standing& c) {
    for (const char* id :
         {"top_panel_tutorial", "main_buttons_tutorial", "key_panel_tutorial", "upgrades_tutorial",
          "cave_upgrade_tutorial", "navigation_panel_tutorial", "inventory_tutorial"}) {
        manager.OnTutorialCompleted(id);
    }
    PlayerState& player = manager.GameState().PlayerState;
    const int index = manager.Content().CaveIndex(c.cave);
    // The returned state is not used; the call is made for its effect on each cave up to and
    // including the chosen one, before that cave is selected.
    for (int i = 0; i <= index; ++i) {
        manager.GetCaveState(manager.Caves()[static_cast<std::size_t>(i)].Id);
    }
    // CaveIndex counts from 0 and CaveLevel from 1, so index 3 becomes level 4.
    player.CaveLevel = index + 1;
    manager.SelectCave(c.cave);
    player.PickaxeState->DamageLevel = c.damage;
    player.PickaxeState->WealthLevel = c.wealth;
    player.PickaxeState->ExperienceLevel = c.experience;
    // This adds to the auto-click value already there, while the three levels above are
    // overwritten.
    manager.Pickaxe->AddAutoClick(c.autoClick);
}

TEST(OfflineAgainstPlay, AnHourAwayPaysWhatAnHourOfTheSameAutoClicksEarnsInPlay) {
    const Standing cases[] = {
        {"first cave, early clicks", "C001", 15, 1, 1, 1},
        {"fourth cave, mid upgrades", "C004", 12, 15, 5, 6},
        {"eighth cave, fast clicks", "C008", 25, 40, 4, 15},
    };
    const Engine::LogCapture quiet(Engine::LogLevel::Error);
    Engine::Log::SetEcho(false);
    for (const Standing& c : cases) {
        Testing::TempDir dir;
        // Seeded anew for each case, so the draws of one case do not shift those of the next.
        Engine::Random random(11);
        {
            SimulatedGame before(Testing::SharedContent(), dir.Path(), START, random);
            Prepare(before.Manager(), c);
        }
        SimulatedGame game(Testing::SharedContent(), dir.Path(), START + HOUR, random);
        GameManager& manager = game.Manager();
        ASSERT_TRUE(manager.HaveOfflineIncome()) << c.name;
        const OfflineIncomeState& away = *manager.LastOfflineIncome();
        // Offline pay is scaled by this multiplier, so it is divided out before comparing. With m
        // = 0.5, an hour worth 1000 in play would pay 500, and 500 / 0.5 / 1000 = 1.
        const float m = OfflineIncome::IncomeMultiplier(game.Mining().Game());
        EXPECT_FLOAT_EQ(away.OfflineTime, HOUR);
        // The same auto-clicks played without a tap, an hour's worth measured over two hours (the drops are
        // random; the longer play evens them out).
        const PlayerState& player = manager.GameState().PlayerState;
        // Taken before the first frame, so the differences below hold only what the frames earn;
        // player is a reference and follows the game as it runs.
        const int experience = player.Experience;
        const int money = player.Money;
        for (int frame = 0; frame < 2 * HOUR * SimulatedGame::FRAMES_PER_SECOND; ++frame) {
            game.Frame();
        }
        const double playedExperience = (player.Experience - experience) / 2.0;
        const double playedMoney = (player.Money - money) / 2.0;
        // Guards the division below, where a ratio within 0.1 of 1 passes.
        ASSERT_GT(playedExperience, 0) << c.name;
        EXPECT_NEAR(away.Experience / m / playedExperience, 1.0, 0.1) << c.name;
        EXPECT_NEAR(away.Minerals / m / playedMoney, 1.0, 0.1) << c.name;
    }
    Engine::Log::SetEcho(true);
}

TEST(OfflineAgainstPlay, AbsenceBeyondTheCapPaysTheCap) {
    const Engine::LogCapture quiet(Engine::LogLevel::Error);
    Engine::Log::SetEcho(false);
    int paid[2] = {};
    float time[2] = {};
    for (int i = 0; i < 2; ++i) {
        Testing::TempDir dir;
        Engine::Random random(11);
        // Declared outside the inner scope because it is read from the first game but needed after
        // that game has closed.
        float cap = 0;
        {
            SimulatedGame before(Testing::SharedContent(), dir.Path(), START, random);
            Prepare(before.Manager(), {"", "C001", 5, 1, 1, 1});
            cap = OfflineIncome::MaxOfflineTime(before.Mining().Game());
        }
        // The cast drops any fraction, so the time check relies on a cap of whole seconds. A cap
        // of 7200 would give absences of 7200 and 14400, both paid as 7200.
        const int away = static_cast<int>(cap) * (i + 1); // the cap, then twice the cap
        SimulatedGame game(Testing::SharedContent(), dir.Path(), START + away, random);
        paid[i] = game.Manager().LastOfflineIncome()->Experience;
        time[i] = game.Manager().LastOfflineIncome()->OfflineTime;
        EXPECT_FLOAT_EQ(time[i], cap);
    }
    // Exact equality can be asked for because both passes use the same seed and the same prepared
    // player.
    EXPECT_EQ(paid[0], paid[1]);
    Engine::Log::SetEcho(true);
}

} // namespace
} // namespace Brannok
