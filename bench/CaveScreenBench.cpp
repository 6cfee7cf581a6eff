// One frame of the cave screen of the running game, as a returning player sees it: every tutorial done, so
// the top bar, the buttons, the keys, the quick slots, the depth bar and the navigation bar are all revealed,
// and the cave's tasks are drawn. A frame is its update (input, the cave controller, block parts, pooled
// effects and flying drops, the HUD, every other live node of the game) and its software render at
// 720 x 1280, as a window draws it.
//
// The player taps at 6 taps a second (a steady tapper) or at 30 (as fast as a finger goes), each tap a press
// and its release a frame later through the real input path. With effects on, the pickaxe carries the
// impulse and treasury runes at their top level and a dynamite goes off every two seconds, so critical
// hits, both rune effects, dynamite blasts through ten blocks and their flying cubes and gems all play.
#include <memory>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>

#include "RunningGame.h"
#include "core/GameManager.h"
#include "core/PickaxeRuneState.h"
#include "mining/pools/ObjectPoolManager.h"
#include "platform/engine/Input.h"
#include "ui/UIManager.h"

namespace {

using namespace Brannok;

// Frames a second of the manual clock.
constexpr int FPS = 60;
// Frames between two dynamites (two seconds).
constexpr int DYNAMITE_EVERY = 2 * FPS;
// The dynamite item and the runes the pickaxe carries.
constexpr const char* DYNAMITE = "I002";
constexpr const char* RUNES[] = {"IF003", "IF004"};
constexpr int RUNE_LEVEL = 10;
// Frames measured per run: twenty seconds of play, so every run sees the same ten dynamites.
constexpr int FRAMES = 20 * FPS;

// The returning player's game on the cave screen; with `runes` the pickaxe carries both rune effects.
std::unique_ptr<RunningGame> CaveScreen(const char* name, bool runes) {
    auto game = std::make_unique<RunningGame>(name);
    game->Returning();
    PlayerState& player = game->Manager().GameState().PlayerState;
    for (std::size_t i = 0; runes && i < std::size(RUNES); ++i) {
        player.PickaxeState->Runes[i] = PickaxeRuneState{RUNES[i], RUNE_LEVEL};
    }
    return game;
}

// Uses one dynamite the way the inventory does.
void UseDynamite(GameManager& manager) {
    const ItemState& dynamite = manager.AddItem(DYNAMITE, 1, "");
    manager.UseItem(dynamite);
}

// How many objects each effect's pool made: proof that the effects played.
void CountEffects(benchmark::State& state, const UIManager& ui) {
    for (const auto& [name, pool] :
         {std::pair{"critical", PoolName::CriticalDamageVFX}, std::pair{"impulse", PoolName::ImpulseVFX},
          std::pair{"treasury", PoolName::TreasuryRuneVFX}, std::pair{"dynamite", PoolName::DynamiteVFX},
          std::pair{"cubes", PoolName::BreakBlockCube}, std::pair{"gems", PoolName::RedGemParticle}}) {
        const ObjectPool* made = ui.Pools().FindPool(pool);
        state.counters[name] = made != nullptr ? made->CreatedCount() : 0;
    }
}

} // namespace

// Arguments: taps a second, and effects (1: the runes and a dynamite every two seconds; 0: plain tapping).
static void BM_CaveScreenFrame(benchmark::State& state) {
    const int tapsPerSecond = static_cast<int>(state.range(0));
    const bool effects = state.range(1) != 0;
    const std::unique_ptr<RunningGame> game = CaveScreen("brannok-cave-bench", effects);
    Engine::Input& input = game->Runtime().GetInput();
    const Engine::Vec2 block = game->BlockPoint();
    long frame = 0;
    long taps = 0;
    bool pressed = false;
    for (auto _ : state) {
        if (pressed) {
            input.PointerUp(0, block);
            pressed = false;
        } else if (frame * tapsPerSecond >= taps * FPS) {
            input.PointerDown(0, block);
            pressed = true;
            ++taps;
        }
        if (effects && frame % DYNAMITE_EVERY == DYNAMITE_EVERY - 1) {
            UseDynamite(game->Manager());
        }
        game->Frame();
        ++frame;
    }
    state.counters["taps"] = static_cast<double>(taps);
    CountEffects(state, game->Ui());
    game->ShowWhatIsMeasured("cave-screen-" + std::to_string(tapsPerSecond) + "-taps" +
                             (effects ? "-effects" : ""));
}
BENCHMARK(BM_CaveScreenFrame)
    ->ArgNames({"taps", "effects"})
    ->Args({6, 0})
    ->Args({6, 1})
    ->Args({30, 0})
    ->Args({30, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(FRAMES)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same screen with nobody tapping: the cost of the screen itself.
static void BM_CaveScreenIdleFrame(benchmark::State& state) {
    const std::unique_ptr<RunningGame> game = CaveScreen("brannok-cave-idle-bench", false);
    for (auto _ : state) {
        game->Frame();
    }
    game->ShowWhatIsMeasured("cave-screen-idle");
}
BENCHMARK(BM_CaveScreenIdleFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(FRAMES)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
