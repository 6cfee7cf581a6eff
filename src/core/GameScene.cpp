#include "core/GameScene.h"

#include <stdexcept>

#include "content/ContentLoader.h"
#include "content/GameContent.h"
#include "content/SponsorAdsData.h"
#include "content/VersionUpdatesData.h"
#include "core/AntiCheatManager.h"
#include "core/GameManager.h"
#include "platform/engine/BackgroundWorker.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/localization/Localization.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/CouchCloudStore.h"
#include "platform/sdk/DeviceId.h"
#include "platform/sdk/LocalCloudStore.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/secure/SecurePrefs.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/BackendManager.h"
#include "services/GameServicesManager.h"
#include "services/LauncherController.h"
#include "services/ServerTimeManager.h"
#include "services/SponsorRewardedAds.h"

namespace Brannok {

namespace {

// Limits of one request to the cloud database: a server that is down or slow costs at most this much
// worker time, never a frame.
constexpr Net::HttpTransfer::Limits BACKEND_LIMITS{std::chrono::milliseconds(3000),
                                                   std::chrono::milliseconds(8000)};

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
    scene.MakeLauncher();
    return scene;
}

GameScene::GameScene(const GameSceneOptions& options)
    : Engine::Node("GameScene"), _options(options),
      _config(Config::LoadFor(options.dataDir, options.configFile)) {
    Secure::AntiCheatManager::SetHash(_config.Hash);
    const TimeSource timeSource = ChooseTimeSource(options, _config);
    const Engine::Resources resources(options.contentDir);
    _content = std::make_unique<GameContent>(ContentLoader::Load(resources));
    _versionUpdates = std::make_unique<VersionUpdatesData>(VersionUpdatesData::Load(resources));
    _sponsorAds = std::make_unique<SponsorRewardedAds>(SponsorAdsData::Load(resources));
    _prefs = std::make_unique<Toolkit::SecurePrefs>(options.dataDir);
    _settings = std::make_unique<Engine::Prefs>(options.dataDir / "settings.json");
    _localization =
        std::make_unique<Localization::Localization>(options.contentDir / "Localization", _settings.get());
    _localGameServices = std::make_unique<Sdk::LocalGameServices>(options.dataDir / "gameservices");
    _http = std::make_unique<Net::HttpClient>(Engine::Runtime::Current());
    MakeCloudStore();

    _antiCheat = &Add<Secure::AntiCheatManager>();
    _serverTime = &Add<ServerTimeManager>(timeSource, _http.get());
    _backend = &Add<BackendManager>(*_cloudStore, Sdk::DeviceId::Get(options.dataDir), _backendWorker.get());
    _gameServices = &Add<GameServicesManager>(*_localGameServices);
    _ads = &Add<AdsManager>(*_sponsorAds);
    MakeAnalytics();
    _gameManager = &Add<GameManager>(GameManagerServices{
        *_content, *_prefs, *_backend, *_gameServices, *_serverTime, *_antiCheat, Engine::Random::Shared()});
    _antiCheat->Awake();
    _serverTime->Awake();
    _backend->Awake();
    _gameServices->Awake();
    _ads->Awake();
    _analytics->Awake();
}

GameScene::~GameScene() {
    // The manager nodes refer to the services owned here, so they go first.
    ClearChildren();
}

void GameScene::MakeCloudStore() {
    if (_config.BackendUrl.empty()) {
        _cloudStore = std::make_unique<Sdk::LocalCloudStore>(_options.dataDir / "cloud");
        return;
    }
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr) {
        throw std::runtime_error("the cloud database of the setting backendUrl needs a running game");
    }
    // The address may be logged; the credentials never are.
    Engine::Log::Info("Backend: the CouchDB-compatible database of the setting backendUrl" +
                      std::string(_config.BackendUser.empty() ? "" : ", signed in with backendUser"));
    _cloudStore = std::make_unique<Sdk::CouchCloudStore>(_config.BackendUrl, _config.BackendUser,
                                                         _config.BackendPassword, BACKEND_LIMITS);
    _backendWorker = std::make_unique<Engine::BackgroundWorker>(*runtime);
}

void GameScene::MakeAnalytics() {
    AnalyticsManager::Settings settings;
    settings.file = _options.dataDir / "analytics.jsonl";
    settings.collectorUrl = _config.AnalyticsUrl;
    settings.collectorKey = _config.AnalyticsKey;
    settings.now = [time = _serverTime] { return static_cast<std::int64_t>(time->ServerTime()); };
    _analytics = &Add<AnalyticsManager>(std::move(settings), *_settings, _http.get());
}

void GameScene::MakeLauncher() {
    LauncherController::Services services{*_serverTime,
                                          *_gameServices,
                                          *_backend,
                                          *_antiCheat,
                                          [this] { StartGame(); },
                                          [this] {
                                              const bool loaded = _loadedCheck ? _loadedCheck() : _started;
                                              return loaded ? 1.0f : 0.0f;
                                          }};
    _launcher = &Add<LauncherController>(std::move(services));
}

void GameScene::StartGame() {
    if (_started) {
        return;
    }
    _gameManager->Start();
    _started = true;
}

} // namespace Brannok
