// Taps per second on the block through the game's own rules: the cave controller's click handler on the
// real game manager, with the progression rules connected (every tap advances the click tasks, every broken
// block the block and depth tasks, the achievements count) and the economy rules built, on the shipped
// content. The player has seen the tutorials and holds the first cave's three tasks, and the cave screen
// counts as shown; what a hit shows or plays is left out (the block's pictures and their break animations,
// sounds, effects and flying drops are measured with the cave screen's frames), as the balance simulator
// leaves it out. The game runs its frames between the taps as it does while played; only the taps are
// timed, the saves of rare keys included.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "content/ContentLoader.h"
#include "content/GameContent.h"
#include "core/AntiCheatManager.h"
#include "core/GameManager.h"
#include "economy/EconomySystem.h"
#include "mining/CaveController.h"
#include "mining/MiningSystem.h"
#include "mining/SilentCavePresentation.h"
#include "platform/engine/Log.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/LocalCloudStore.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/secure/SecurePrefs.h"
#include "progression/CaveTasks.h"
#include "progression/ProgressionSystem.h"
#include "services/BackendManager.h"
#include "services/GameServicesManager.h"
#include "services/ServerTimeManager.h"
#include "services/TimeSource.h"

namespace {

using namespace Brannok;

// Taps between two frames (600 a second at 60 frames a second, more than fingers, the auto-clicker and held
// hits ever ask for), and frames per run: a fresh game each run, so every run mines the same blocks.
constexpr int TAPS_PER_FRAME = 10;
constexpr int FRAMES = 100'000;
// Pickaxe levels of a player who has played a while (the first cave's dirt breaks in about two taps).
constexpr int DAMAGE_LEVEL = 6;
constexpr int WEALTH_LEVEL = 5;
constexpr int EXPERIENCE_LEVEL = 4;
// Every tutorial the rules look at but the depth bar's, so the cave's depth and its difficulty stay put over
// millions of blocks and every run mines alike.
constexpr const char* TUTORIALS[] = {
    "top_panel_tutorial", "key_panel_tutorial",    "change_key_tutorial",      "navigation_panel_tutorial",
    "inventory_tutorial", "main_buttons_tutorial", "upgrades_tutorial",        "cave_upgrade_tutorial",
    "tasks_tutorial",     "eye_button_tutorial",   "quick_slots_tab_tutorial", "rune_panel_tutorial",
    "shop_tutorial",      "rebirth_tutorial"};

// The cave screen, shown, with nothing over it and no tutorial playing; no block object is made and every
// piece of feedback is dropped.
class ShownScreen : public SilentCavePresentation {
public:
    bool IsCaveScreenShown() const override { return true; }
    bool HaveOverlayPanel() const override { return false; }
    bool IsTutorialPlaying() const override { return false; }
    bool StartTutorial(const std::string&) override { return false; }
    Engine::Node& BlocksParent() override { return _parent; }
    bool ShowsBlocks() const override { return false; }

private:
    Engine::Node _parent{"Blocks"};
};

// The saves go to memory-backed storage where the system has it: a save's work is timed, a disk's wait is
// not (the headless hour on a disk folder measures that).
std::filesystem::path DataFolder() {
    const std::filesystem::path memory = "/dev/shm";
    std::error_code ec;
    return (std::filesystem::is_directory(memory, ec) ? memory : std::filesystem::temp_directory_path()) /
           "brannok-mining-bench";
}

const std::filesystem::path& Fresh(const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A started game with its mining, progression and economy rules, as the game scene connects them.
struct MiningScene {
    std::filesystem::path dir = DataFolder();
    Engine::Runtime runtime{true};
    Toolkit::SecurePrefs prefs{Fresh(dir)};
    Sdk::LocalCloudStore store{dir / "cloud"};
    Sdk::LocalGameServices services{dir / "gameservices"};
    Engine::Random random{3};
    GameManager* manager = nullptr;
    std::unique_ptr<MiningSystem> mining;
    std::unique_ptr<ProgressionSystem> progression;
    std::unique_ptr<EconomySystem> economy;
    ShownScreen screen;

    explicit MiningScene(const GameContent& content) {
        Engine::Node& root = runtime.Root();
        auto& time =
            root.Add<ServerTimeManager>(TimeSource{TimeSource::Kind::Fixed, 1'700'000'000, ""}, nullptr);
        time.SendRequest([] {});
        auto& backend = root.Add<BackendManager>(store, "bench");
        auto& gameServices = root.Add<GameServicesManager>(services);
        auto& guard = root.Add<Secure::AntiCheatManager>();
        manager = &root.Add<GameManager>(
            GameManagerServices{content, prefs, backend, gameServices, time, guard, random});
        mining = std::make_unique<MiningSystem>(*manager, root);
        progression = std::make_unique<ProgressionSystem>(*manager);
        progression->ConnectMining(mining->Controller(), mining->Game());
        economy = std::make_unique<EconomySystem>(*manager);
        manager->Start();
        PlayerState& player = manager->GameState().PlayerState;
        player.CompletedTutorialsIds.assign(std::begin(TUTORIALS), std::end(TUTORIALS));
        player.PickaxeState->DamageLevel = DAMAGE_LEVEL;
        player.PickaxeState->WealthLevel = WEALTH_LEVEL;
        player.PickaxeState->ExperienceLevel = EXPERIENCE_LEVEL;
        progression->Tasks().DrawMissingCaveTasks();
        mining->Init(screen);
        economy->OnGameLoaded();
        mining->Controller().SpawnRandomBlock();
    }
    ~MiningScene() {
        root().ClearChildren();
        std::filesystem::remove_all(dir);
    }
    Engine::Node& root() { return runtime.Root(); }
};

void BM_CaveControllerHits(benchmark::State& run) {
    Engine::Log::SetEcho(false);
    const GameContent content =
        ContentLoader::Load(Engine::Resources(std::string(BRANNOK_SOURCE_DIR) + "/data"));
    MiningScene scene(content);
    CaveController& controller = scene.mining->Controller();
    const Engine::PointerEvent tap{};
    using Clock = std::chrono::steady_clock;
    for (auto _ : run) {
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < TAPS_PER_FRAME; ++i) {
            controller.OnBlockClick(tap, 1);
        }
        run.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        scene.runtime.Frame(Engine::Runtime::MANUAL_FRAME);
    }
    const PlayerState& player = scene.manager->GameState().PlayerState;
    run.SetItemsProcessed(run.iterations() * TAPS_PER_FRAME);
    run.counters["tasks"] = static_cast<double>(player.Tasks.size());
    run.counters["blocks"] = static_cast<double>(player.Stats.BlockDestroyed);
    run.counters["hits_per_block"] = static_cast<double>(run.iterations() * TAPS_PER_FRAME) /
                                     std::max(1.0, static_cast<double>(player.Stats.BlockDestroyed));
}
BENCHMARK(BM_CaveControllerHits)
    ->Iterations(FRAMES)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
