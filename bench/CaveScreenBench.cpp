// One frame of the cave screen of a running game while the block is being tapped: update (input, the
// cave controller, block parts, pooled effects and flying drops, HUD) and the software render at
// 720 x 1280. With effects on, the pickaxe carries the impulse and treasury runes at their top level and
// a dynamite goes off every two seconds, so critical hits, both rune effects, dynamite blasts through ten
// blocks and their flying cubes and gems all play while it runs; with effects off, plain tapping.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "content/ContentLoader.h"
#include "content/GameContent.h"
#include "core/AntiCheatManager.h"
#include "core/GameManager.h"
#include "core/PickaxeRuneState.h"
#include "mining/CaveController.h"
#include "mining/MiningSystem.h"
#include "mining/pools/ObjectPoolManager.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SdlRenderDevice.h"
#include "platform/localization/Localization.h"
#include "platform/sdk/LocalCloudStore.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/secure/SecurePrefs.h"
#include "services/BackendManager.h"
#include "services/GameServicesManager.h"
#include "services/ServerTimeManager.h"
#include "ui/UIManager.h"
#include "ui/cave/CaveScreenSetup.h"
#include "ui/cave/UIBlockTapArea.h"
#include "ui/cave/UICavePresentation.h"
#include "ui/cave/UICaveScreen.h"
#include "ui/caves/GameManagerCaveActions.h"
#include "ui/tutorials/TutorialController.h"

namespace {

using namespace Brannok;

// Frames between two dynamites while tapping (two seconds at 60 frames a second).
constexpr int DYNAMITE_EVERY = 120;
// The dynamite item and the runes the pickaxe carries.
constexpr const char* DYNAMITE = "I002";
constexpr const char* RUNES[] = {"IF003", "IF004"};
constexpr int RUNE_LEVEL = 10;

// A new game with the whole interface, every tutorial done, mining the first cave; with `runes` the pickaxe
// carries both rune effects.
struct CaveScene {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "brannok-cave-bench";
    Engine::Runtime runtime{true};
    std::unique_ptr<Engine::SdlRenderDevice> device = Engine::SdlRenderDevice::CreateHeadless();
    GameContent content = ContentLoader::Load(Engine::Resources(BRANNOK_SOURCE_DIR "/data"));
    Toolkit::SecurePrefs prefs{Prepare(dir)};
    Sdk::LocalCloudStore store{dir / "cloud"};
    Sdk::LocalGameServices services{dir / "gameservices"};
    Engine::Random random{1};
    Engine::Audio audio;
    Localization::Localization localization{BRANNOK_SOURCE_DIR "/data/Localization"};
    std::unique_ptr<UI::GameManagerCaveActions> actions;
    std::unique_ptr<UI::UICavePresentation> presentation;
    std::unique_ptr<MiningSystem> mining;
    UI::UICaveScreen* screen = nullptr;
    GameManager* gameManager = nullptr;
    UIManager* ui = nullptr;

    // Uses one dynamite the way the inventory does.
    void UseDynamite() {
        const ItemState& dynamite = gameManager->AddItem(DYNAMITE, 1, "");
        gameManager->UseItem(dynamite);
    }

    static const std::filesystem::path& Prepare(const std::filesystem::path& dir) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }

    explicit CaveScene(bool runes) {
        runtime.SetRenderDevice(device.get());
        auto& canvas = runtime.Root().Add<Engine::Node>("Canvas");
        canvas.Size = {720, 1280};
        auto& time =
            canvas.Add<ServerTimeManager>(TimeSource{TimeSource::Kind::Fixed, 1'700'000'000, ""}, nullptr);
        time.SendRequest([] {});
        auto& backend = canvas.Add<BackendManager>(store, "bench");
        auto& gameServices = canvas.Add<GameServicesManager>(services);
        auto& guard = canvas.Add<Secure::AntiCheatManager>();
        auto& manager = canvas.Add<GameManager>(
            GameManagerServices{content, prefs, backend, gameServices, time, guard, random});
        manager.Start();
        for (std::size_t i = 0; runes && i < std::size(RUNES); ++i) {
            manager.GameState().PlayerState.PickaxeState->Runes[i] = PickaxeRuneState{RUNES[i], RUNE_LEVEL};
        }
        gameManager = &manager;
        auto& ui = canvas.Add<UIManager>(UIManager::Services{audio, localization, random});
        this->ui = &ui;
        actions = std::make_unique<UI::GameManagerCaveActions>(manager);
        screen = &UI::CaveScreenSetup::Register(ui, *actions);
        presentation = std::make_unique<UI::UICavePresentation>(ui, *screen);
        mining = std::make_unique<MiningSystem>(manager, canvas);
        mining->Init(*presentation);
        ui.Init(manager, &mining->Controller());
        // Every tutorial done, so none dims the screen being measured.
        TutorialController& tutorials = TutorialController::Ensure();
        tutorials.UpdateTutorialList();
        for (const auto& [id, tutorial] : tutorials.Tutorials) {
            manager.GameState().PlayerState.CompletedTutorialsIds.push_back(id);
        }
        mining->Controller().SpawnRandomBlock();
        ui.ShowGame();
        runtime.Advance(2.0);
    }
    ~CaveScene() { std::filesystem::remove_all(dir); }
};

} // namespace

// Argument 1: the runes and a dynamite every two seconds play every effect; 0: plain tapping.
static void BM_CaveScreenFrame(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    const bool effects = state.range(0) != 0;
    CaveScene scene(effects);
    Engine::Input& input = scene.runtime.GetInput();
    const Engine::Vec2 block = scene.screen->BlockImage().WorldPivot();
    int frame = 0;
    for (auto _ : state) {
        // A tap every other frame: a press, then its release.
        if (frame % 2 == 0) {
            input.PointerDown(0, block);
        } else {
            input.PointerUp(0, block);
        }
        if (++frame % DYNAMITE_EVERY == 0 && effects) {
            scene.UseDynamite();
        }
        scene.runtime.Frame(Engine::Runtime::MANUAL_FRAME);
    }
    // How many objects each effect's pool made: proof that the effects played.
    for (const auto& [name, pool] :
         {std::pair{"critical", PoolName::CriticalDamageVFX}, std::pair{"impulse", PoolName::ImpulseVFX},
          std::pair{"treasury", PoolName::TreasuryRuneVFX}, std::pair{"dynamite", PoolName::DynamiteVFX},
          std::pair{"cubes", PoolName::BreakBlockCube}, std::pair{"gems", PoolName::RedGemParticle}}) {
        const ObjectPool* made = scene.ui->Pools().FindPool(pool);
        state.counters[name] = made != nullptr ? made->CreatedCount() : 0;
    }
}
// Twenty seconds of play per run, so every run sees the same ten dynamites and the rune effects' share.
BENCHMARK(BM_CaveScreenFrame)
    ->ArgName("effects")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same screen with nobody tapping: the cost of the screen itself.
static void BM_CaveScreenIdleFrame(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    CaveScene scene(false);
    for (auto _ : state) {
        scene.runtime.Frame(Engine::Runtime::MANUAL_FRAME);
    }
}
BENCHMARK(BM_CaveScreenIdleFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
