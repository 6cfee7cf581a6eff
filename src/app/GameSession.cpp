/*
 * Assembles the running game in two phases. The constructor creates the rule objects and registers
 * the screens on the UI manager, while the scene may still be loading. OnShown then starts a
 * coroutine that waits for the scene, initialises mining and the interface against the loaded
 * state, spawns the first block and sets the ready flag. Work that needs loaded data belongs in
 * the coroutine, after the wait.
 */
#include "app/GameSession.h"

#include "app/MiningCommands.h"
#include "app/ScriptDriver.h"
#include "app/TapperCommands.h"
#include "app/TutorialCommands.h"
#include "core/GameManager.h"
#include "core/GameScene.h"
#include "economy/EconomySystem.h"
#include "mining/CaveController.h"
#include "mining/MiningSystem.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Random.h"
#include "progression/ProgressionSystem.h"
#include "services/AnalyticsManager.h"
#include "services/SponsorRewardedAds.h"
#include "ui/ServicesScreenSetup.h"
#include "ui/UIManager.h"
#include "ui/cave/CaveScreenSetup.h"
#include "ui/cave/UICavePresentation.h"
#include "ui/caves/GameManagerCaveActions.h"
#include "ui/comfort/ComfortSetup.h"
#include "ui/economy/EconomyInterface.h"
#include "ui/inventory/UIInventoryScreen.h"
#include "ui/keys/KeysSetup.h"
#include "ui/offline/UIOfflineIncomePanel.h"
#include "ui/progression/ProgressionInterface.h"
#include "ui/runes/RunesSetup.h"
#include "ui/upgrades/UIUpgradesScreen.h"
#include "ui/widgets/UIOfflineMark.h"
#include "ui/widgets/UISaveFailedNotice.h"

namespace Brannok {

GameSession::GameSession(GameScene& scene, Engine::Node& canvas, Engine::Audio& audio, ScriptDriver* script)
    : Engine::Node("GameSession"), _scene(scene), _device(std::make_unique<Device::DeviceServices>()) {
    GameManager& gameManager = scene.Manager();
    _mining = std::make_unique<MiningSystem>(gameManager, scene);
    _progression = std::make_unique<ProgressionSystem>(gameManager);
    // Progression is tied to the mining controller and game here, so the mining system has to
    // exist before this line.
    _progression->ConnectMining(_mining->Controller(), _mining->Game());
    _caveActions = std::make_unique<UI::GameManagerCaveActions>(gameManager);
    // The session keeps only a plain pointer to the UI manager, which is added under the canvas.
    // The registrations below all need it, so it comes before them.
    _ui = &canvas.Add<UIManager>(UIManager::Services{audio, scene.Texts(), Engine::Random::Shared()});
    _caveScreen = &UI::CaveScreenSetup::Register(*_ui, *_caveActions);
    UI::UIInventoryScreen::Register(*_ui);
    _economy = std::make_unique<EconomySystem>(gameManager);
    UI::EconomyInterface::Register(*_ui, *_economy, scene.Ads());
    UI::UIUpgradesScreen::Register(*_ui, _device.get());
    UI::ServicesScreenSetup::Register(*_ui, scene, *_device);
    UI::ComfortSetup::Register(*_ui, scene, *_device);
    scene.Analytics().Route(gameManager, _mining->Analytics(), scene.Backend());
    UI::KeysSetup::Register(*_ui, _device.get());
    UI::RunesSetup::Register(*_ui, _device.get());
    _progressionInterface =
        std::make_unique<UI::ProgressionInterface>(*_ui, *_progression, gameManager, scene.Ads());
    if (script != nullptr) {
        TutorialCommands::Register(*script, *_ui);
        MiningCommands::Register(*script);
        TapperCommands::Register(*script, *_ui, gameManager);
    }
}

GameSession::~GameSession() {
    // The sponsor card goes with the interface.
    _scene.SponsorAds().SetPresenter(nullptr);
}

// The flag lets the start coroutine run once only, however often the node is shown; a second run
// would spawn another block and subscribe again.
void GameSession::OnShown() {
    if (!_starting) {
        _starting = true;
        StartTask(StartWhenLoaded());
    }
}

Engine::Task GameSession::StartWhenLoaded() {
    auto loaded = [this] { return _scene.IsStarted(); };
    // Nothing below may run earlier: it reads the loaded game through the manager and the economy.
    co_await Engine::WaitUntil(loaded);
    GameManager& gameManager = _scene.Manager();
    // The presentation joins the UI manager and the cave screen and must exist before mining is
    // initialised with it. The session owns it, because the mining system receives it by
    // reference.
    _presentation = std::make_unique<UI::UICavePresentation>(*_ui, *_caveScreen);
    _mining->Init(*_presentation);
    ShowAwayRecycling();
    // A trusted time that arrives during offline play lets the recycler catch up on the time it shows.
    _trustedTimeArrived = gameManager.onTrustedTimeArrived.Subscribe(
        [this](std::int64_t, std::int64_t) { ShowAwayRecycling(); });
    _ui->Init(gameManager, &_mining->Controller());
    UI::UISaveFailedNotice::Add(*_ui, gameManager);
    UI::UIOfflineMark::Add(*_ui, gameManager);
    UI::ServicesScreenSetup::AfterInit(*_ui, _scene, *_caveScreen);
    _mining->Controller().SpawnRandomBlock();
    _ui->ShowGame();
    // Set last, because the scene's loaded check reads it: a step added to the start sequence
    // after this line would run with the game already reported as loaded.
    _ready = true;
}

// Runs once at start and again on each trusted-time event. The economy processes the load first,
// then its offline result is read and passed to the panel; if the UI manager has no such panel,
// the economy step still takes place.
void GameSession::ShowAwayRecycling() {
    _economy->OnGameLoaded();
    if (auto* away = _ui->Panel<UI::UIOfflineIncomePanel>()) {
        away->ShowRecycling(_economy->OfflineRecycling());
    }
}

} // namespace Brannok
