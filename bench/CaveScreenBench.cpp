// One frame of the cave screen of a running game while the block is being tapped: update (input, the
// cave controller, block parts, flying drops, HUD) and the software render at 720 x 1280.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "content/ContentLoader.h"
#include "content/GameContent.h"
#include "core/AntiCheatManager.h"
#include "core/GameManager.h"
#include "mining/CaveController.h"
#include "mining/MiningSystem.h"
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

namespace {

using namespace Brannok;

// A new game with the whole interface, its tutorials done, mining the first cave.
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

    static const std::filesystem::path& Prepare(const std::filesystem::path& dir) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }

    CaveScene() {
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
        for (const char* id :
             {"top_panel_tutorial", "main_buttons_tutorial", "key_panel_tutorial", "tasks_tutorial",
              "change_key_tutorial", "navigation_panel_tutorial", "inventory_tutorial",
              "cave_upgrade_tutorial", "upgrades_tutorial", "shop_tutorial"}) {
            manager.GameState().PlayerState.CompletedTutorialsIds.emplace_back(id);
        }
        auto& ui = canvas.Add<UIManager>(UIManager::Services{audio, localization, random});
        actions = std::make_unique<UI::GameManagerCaveActions>(manager);
        screen = &UI::CaveScreenSetup::Register(ui, *actions);
        presentation = std::make_unique<UI::UICavePresentation>(ui, *screen);
        mining = std::make_unique<MiningSystem>(manager, canvas);
        mining->Init(*presentation);
        ui.Init(manager, &mining->Controller());
        mining->Controller().SpawnRandomBlock();
        ui.ShowGame();
        runtime.Advance(2.0);
    }
    ~CaveScene() { std::filesystem::remove_all(dir); }
};

} // namespace

static void BM_CaveScreenFrame(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    CaveScene scene;
    Engine::Input& input = scene.runtime.GetInput();
    const Engine::Vec2 block = scene.screen->BlockImage().WorldPivot();
    int frame = 0;
    for (auto _ : state) {
        // A tap every other frame: a press, then its release.
        if (frame++ % 2 == 0) {
            input.PointerDown(0, block);
        } else {
            input.PointerUp(0, block);
        }
        scene.runtime.Frame(Engine::Runtime::MANUAL_FRAME);
    }
}
BENCHMARK(BM_CaveScreenFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same screen with nobody tapping: the cost of the screen itself.
static void BM_CaveScreenIdleFrame(benchmark::State& state) {
    Engine::Log::SetEcho(false);
    CaveScene scene;
    for (auto _ : state) {
        scene.runtime.Frame(Engine::Runtime::MANUAL_FRAME);
    }
}
BENCHMARK(BM_CaveScreenIdleFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
