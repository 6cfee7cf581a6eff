#include "core/GameScene.h"

#include <stdexcept>

#include "content/ContentLoader.h"
#include "content/GameContent.h"
#include "core/AntiCheatManager.h"
#include "core/GameManager.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/localization/Localization.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/DeviceId.h"
#include "platform/sdk/InstantRewardedAds.h"
#include "platform/sdk/LocalCloudStore.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/secure/SecurePrefs.h"
#include "services/AdsManager.h"
#include "services/BackendManager.h"
#include "services/GameServicesManager.h"
#include "services/ServerTimeManager.h"

namespace Brannok {

namespace {

TimeSource ChooseTimeSource(const GameSceneOptions& options, const Brannok::Config& config) {
    std::string error;
    std::optional<TimeSource> source = TimeSource::Choose(options.timeSource, config.TimeServiceUrl, error);
    if (!source) {
        throw std::runtime_error(error);
    }
    return *source;
}

} // namespace

GameScene& GameScene::Create(Engine::Node& parent, const GameSceneOptions& options) {
    GameScene& scene = parent.Add<GameScene>(options);
    scene.Begin();
    return scene;
}

GameScene::GameScene(const GameSceneOptions& options)
    : Engine::Node("GameScene"), _options(options),
      _config(
          Config::Load(options.configFile.empty() ? options.dataDir / "config.json" : options.configFile)) {
    Secure::AntiCheatManager::SetHash(_config.Hash);
    const TimeSource timeSource = ChooseTimeSource(options, _config);
    _content = std::make_unique<GameContent>(ContentLoader::Load(Engine::Resources(options.contentDir)));
    _prefs = std::make_unique<Toolkit::SecurePrefs>(options.dataDir);
    _settings = std::make_unique<Engine::Prefs>(options.dataDir / "settings.json");
    _localization =
        std::make_unique<Localization::Localization>(options.contentDir / "Localization", _settings.get());
    _cloudStore = std::make_unique<Sdk::LocalCloudStore>(options.dataDir / "cloud");
    _localGameServices = std::make_unique<Sdk::LocalGameServices>(options.dataDir / "gameservices");
    _http = std::make_unique<Net::HttpClient>(Engine::Runtime::Current());
    _rewardedAds = std::make_unique<Sdk::InstantRewardedAds>();

    _antiCheat = &Add<Secure::AntiCheatManager>();
    _serverTime = &Add<ServerTimeManager>(timeSource, _http.get());
    _backend = &Add<BackendManager>(*_cloudStore, Sdk::DeviceId::Get(options.dataDir));
    _gameServices = &Add<GameServicesManager>(*_localGameServices);
    _ads = &Add<AdsManager>(*_rewardedAds);
    _gameManager = &Add<GameManager>(GameManagerServices{
        *_content, *_prefs, *_backend, *_gameServices, *_serverTime, *_antiCheat, Engine::Random::Shared()});
    _antiCheat->Awake();
    _serverTime->Awake();
    _backend->Awake();
    _gameServices->Awake();
    _ads->Awake();
}

GameScene::~GameScene() {
    // The manager nodes refer to the services owned here, so they go first.
    ClearChildren();
}

void GameScene::Begin() {
    _serverTime->SendRequest([this] { OnTrustedTime(); });
}

void GameScene::OnTrustedTime() {
    _backend->Init();
    _backend->LoadAppVersion([] {});
    _backend->SignIn([this](bool signedIn) {
        if (signedIn) {
            _backend->OpenSavedGame([] {});
        }
    });
    _gameServices->SignIn([this](bool signedIn) {
        if (signedIn) {
            _gameServices->OpenSavedGame("game_state", [] {});
        }
    });
    _gameManager->Start();
    _started = true;
}

} // namespace Brannok
