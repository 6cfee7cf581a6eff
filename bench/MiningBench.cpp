// Hits per second through CaveController::OnHit on the shipped content, with block destruction,
// drops and respawn from the block pools, and no renderer.
#include <string>

#include <benchmark/benchmark.h>

#include "content/ContentLoader.h"
#include "content/GameContent.h"
#include "core/GameState.h"
#include "mining/AnalyticsSink.h"
#include "mining/CaveController.h"
#include "mining/CavePresentation.h"
#include "mining/MiningGame.h"
#include "mining/Pickaxe.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"

namespace {

using namespace Brannok;

// A player in the first cave before the depth bar (so the difficulty stays put over millions of blocks):
// every payout lands in the state as the game manager would.
class BenchGame : public MiningGame {
public:
    // Fills the player state directly instead of loading a save. The body runs after the members
    // are built, so the pickaxe member already exists when the levels it works from are written.
    explicit BenchGame(const GameContent& content) : _content(content) {
        auto& player = state.PlayerState;
        player.CurrentCave = "C001";
        player.CaveLevel = 1;
        // PickaxeState is optional and starts empty, so it has to be created before its levels can
        // be set.
        auto& pickaxe = player.PickaxeState.emplace();
        pickaxe.DamageLevel = 6;
        pickaxe.WealthLevel = 5;
        pickaxe.ExperienceLevel = 4;
        // Marks these tutorials as completed from the start, so they count as done throughout the
        // run.
        for (const char* id : {"inventory_tutorial", "key_panel_tutorial", "top_panel_tutorial",
                               "main_buttons_tutorial", "upgrades_tutorial", "cave_upgrade_tutorial"}) {
            player.CompletedTutorialsIds.emplace_back(id);
        }
        // Gives each upgrade in the content an entry at level 0, so a lookup by id finds a state
        // that adds nothing bought.
        for (const RebirthUpgrade& upgrade : content.RebirthUpgrades()) {
            player.RebirthUpgradeStates.push_back({upgrade.Id, 0});
        }
    }

    GameState& State() override { return state; }
    const Settings::GameData& GameData() const override { return _content.GameData(); }
    const Brannok::SoundData& SoundData() const override { return _content.SoundData(); }
    const CaveData* FindCave(std::string_view id) const override { return _content.FindCave(id); }
    const ItemData* FindItem(std::string_view id) const override { return _content.FindItem(id); }
    const RebirthUpgrade* FindRebirthUpgrade(std::string_view id) const override {
        return _content.FindRebirthUpgrade(id);
    }
    Engine::Random& Random() override { return random; }
    Brannok::Pickaxe& Pickaxe() override { return pickaxe; }
    // Finds the cave's state by a linear search and appends one at level 1 when there is none, so
    // the result is never null. A later call with a new id can grow the list, so use the pointer
    // at once and don't keep it.
    CaveState* GetCaveState(const std::string& id) override {
        for (auto& cave : state.PlayerState.CaveStates) {
            if (cave.Id == id) {
                return &cave;
            }
        }
        auto& cave = state.PlayerState.CaveStates.emplace_back();
        cave.Id = id;
        cave.Level = 1;
        return &cave;
    }
    int GetExperienceCountToNextLevel() override {
        return GameData().GetExperienceCountToNextLevel(state.PlayerState.CaveLevel);
    }
    // Only adds to the total; CaveLevel is not touched here, so GetExperienceCountToNextLevel
    // keeps its answer until something else changes the level.
    void AddExperience(int count) override { state.PlayerState.Experience += count; }
    void AddMoney(int count) override { state.PlayerState.Money += count; }
    // The rarity is ignored: keys of all rarities are added to the common count.
    void AddKey(RarityType, int count) override { state.PlayerState.CommonKeyCount += count; }
    // Items are counted and not stored, so the player's item list doesn't grow with the number of
    // hits and slow the later ones. AddResourceItem does the same.
    void AddItem(const std::string&, int count, const std::string&) override { items += count; }
    void AddResourceItem(const std::string&, int count) override { resources += count; }
    // The multiplier is added to the current cave's value, not multiplied into it: 0.1 on top of
    // 1.0 gives 1.1.
    void AddCaveDifficultyMultiplier(float multiplier) override {
        GetCaveState(state.PlayerState.CurrentCave)->DifficultyMultiplier += multiplier;
    }
    void OnHitBlock() override {}
    void SaveGame() override {}
    Engine::Event<>& onCaveChanged() override { return caveChanged; }
    Engine::Event<std::string>& onCaveLevelChanged() override { return caveLevelChanged; }
    Engine::Event<GraphicsQuality>& onGraphicsQualityChanged() override { return qualityChanged; }

    GameState state;
    Engine::Random random{3};
    AnalyticsSink analytics;
    // Members are built in the order they are declared, so state, random and analytics exist by
    // the time the pickaxe receives this game and the sink. Keep it below them.
    Brannok::Pickaxe pickaxe{*this, analytics};
    long items = 0;
    long resources = 0;
    Engine::Event<> caveChanged;
    Engine::Event<std::string> caveLevelChanged;
    Engine::Event<GraphicsQuality> qualityChanged;

private:
    // A reference, so the content has to outlive the game.
    const GameContent& _content;
};

// The cave screen, shown, with every piece of feedback dropped.
class SilentScreen : public CavePresentation {
public:
    bool IsCaveScreenShown() const override { return true; }
    bool HaveOverlayPanel() const override { return false; }
    // Claims that a tutorial is playing while StartTutorial refuses to start one, so the two
    // answers stay fixed for the whole run.
    bool IsTutorialPlaying() const override { return true; }
    bool StartTutorial(const std::string&) override { return false; }
    Engine::Node& BlocksParent() override { return _parent; }
    void SetBlockHealthBar(float) override {}
    void PlayPickaxeHit() override {}
    void PlaySound(const std::string&) override {}
    void PlayEffect(PoolName) override {}
    void Vibrate(int) override {}
    void PlayBreakBlockCube(const BlockData&) override {}
    void FlyItemToInventory(const ItemData&) override {}
    void FlyMoney(int) override {}
    // Hands back the key itself, which saves loading any language table.
    std::string Translate(const std::string& term) const override { return term; }
    void ShowCaveDropText(const std::string&) override {}
    void PlayDepthPrize() override {}

private:
    Engine::Node _parent{"Blocks"};
};

// Loads the content and spawns the first block before the loop, so only hits and what they set off
// are timed. The locals are destroyed in reverse order: the controller goes before the screen and
// game it was given, and the content goes last.
void BM_CaveControllerHits(benchmark::State& run) {
    Engine::Log::SetEcho(false);
    const GameContent content =
        ContentLoader::Load(Engine::Resources(std::string(BRANNOK_SOURCE_DIR) + "/data"));
    BenchGame game(content);
    SilentScreen screen;
    CaveController controller;
    controller.Init(game, screen);
    controller.SpawnRandomBlock();
    for (auto _ : run) {
        controller.OnHit(nullptr, 1.0f);
    }
    // Makes the library report a rate, with one hit per iteration as the item.
    run.SetItemsProcessed(run.iterations());
    run.counters["blocks"] = static_cast<double>(game.state.PlayerState.Stats.BlockDestroyed);
    // The lower limit of 1 avoids a division by zero in a short run that breaks nothing. With 1000
    // hits and 40 blocks the counter reads 25; with no block broken it reads 1000.
    run.counters["hits_per_block"] =
        static_cast<double>(run.iterations()) /
        static_cast<double>(std::max(1, static_cast<int>(game.state.PlayerState.Stats.BlockDestroyed)));
}
BENCHMARK(BM_CaveControllerHits);

} // namespace
