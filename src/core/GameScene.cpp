/*
 * Builds the services of a running game, wires them to each other and starts the game once. Create
 * runs the constructor and then adds the launcher, whose callback leads back to StartGame. The
 * constructor makes the plain services first, then the manager nodes that refer to them, and wakes
 * the nodes once the game manager has been added. The setting backendUrl decides the cloud side:
 * MakeCloudStore makes either a folder store or a server session with leaderboards and a
 * background worker, and MakeBackend reads that choice from the worker pointer.
 */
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
#include "platform/net/SntpClient.h"
#include "platform/sdk/CouchCloudStore.h"
#include "platform/sdk/CouchLeaderboards.h"
#include "platform/sdk/CouchSession.h"
#include "platform/sdk/DeviceId.h"
#include "platform/sdk/JsonLinesFile.h"
#include "platform/sdk/LocalCloudStore.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/secure/SecurePrefs.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/BackendManager.h"
#include "services/GameServicesManager.h"
#include "services/LauncherController.h"
#include "services/LeaderboardsManager.h"
#include "services/ServerTimeManager.h"
#include "services/SponsorRewardedAds.h"
#include "services/UnixTime.h"

namespace Brannok {

namespace {

// Limits of one request to the cloud database: a server that is down or slow costs at most this much
// worker time, never a frame.
constexpr Net::HttpTransfer::Limits BACKEND_LIMITS{std::chrono::milliseconds(3000),
                                                   std::chrono::milliseconds(8000)};
// Size at which crash_reports.jsonl moves aside, like the analytics file.
constexpr std::uintmax_t REPORTS_ROTATE_BYTES = 1024 * 1024;

// Turns a choice that fails into an exception carrying the text Choose left in error, so the
// constructor stops before content is loaded or a node is added.
TimeSource ChooseTimeSource(const GameSceneOptions& options, const Brannok::Config& config) {
    std::string error;
    std::optional<TimeSource> source =
        TimeSource::Choose(options.timeSource, config.TimeServiceUrl, config.NtpServers, error);
    if (!source) {
        throw std::runtime_error(error);
    }
    return *source;
}

} // namespace

// The launcher comes after the constructor has returned because it takes references to the
// managers made there. A scene built through the constructor alone has a null _launcher.
GameScene& GameScene::Create(Engine::Node& parent, const GameSceneOptions& options) {
    GameScene& scene = parent.Add<GameScene>(options);
    scene.MakeLauncher();
    return scene;
}

// The steps stand in dependency order, since later ones dereference or copy pointers set by
// earlier ones. Moving a step up can hand a null pointer to a service that keeps it.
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
    // Takes the preferences made just above, so _settings must exist first; the member order in
    // the class also destroys the texts before the preferences.
    _localization =
        std::make_unique<Localization::Localization>(options.contentDir / "Localization", _settings.get());
    _localGameServices = std::make_unique<Sdk::LocalGameServices>(options.dataDir / "gameservices");
    _http = std::make_unique<Net::HttpClient>(Engine::Runtime::Current());
    // For the other kinds of time source _sntp stays null, and the clock below receives that null
    // pointer.
    if (timeSource.kind == TimeSource::Kind::Ntp) {
        Net::SntpClient::Options limits;
        // The same floor by which the game manager tells a usable save time from an unset one.
        limits.earliestUnixTime = static_cast<double>(UnixTime::EARLIEST_TRUSTED);
        _sntp = std::make_unique<Net::SntpClient>(Engine::Runtime::Current(), limits);
    }
    const std::string deviceId = Sdk::DeviceId::Get(options.dataDir);
    // Needs _prefs, from which a player's own account is made, and must run before MakeBackend,
    // which dereferences _cloudStore.
    MakeCloudStore(deviceId);

    _antiCheat = &Add<Secure::AntiCheatManager>();
    Engine::Log::Info("ServerTime: the trusted time comes from " + timeSource.Describe());
    _serverTime = &Add<ServerTimeManager>(timeSource, _http.get(), _sntp.get());
    // Runs after the clock is added because its time callback copies the _serverTime pointer, and
    // before the game services because it makes the leaderboards they are given.
    MakeBackend(deviceId);
    _gameServices = &Add<GameServicesManager>(*_localGameServices, _leaderboards.get());
    _ads = &Add<AdsManager>(*_sponsorAds);
    MakeAnalytics();
    _gameManager = &Add<GameManager>(GameManagerServices{
        *_content, *_prefs, *_backend, *_gameServices, *_serverTime, *_antiCheat, Engine::Random::Shared()});
    // By now the pointers between the managers are set, so code run from an Awake finds, for
    // example, _analytics in place when the backend asks whether statistics are on. The game
    // manager is not woken here; StartGame starts it.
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

// Without a backendUrl it makes the folder store and returns, leaving the session, the shared
// leaderboards and the worker null. With one, it needs a current runtime for the worker and throws
// when there is none.
void GameScene::MakeCloudStore(const std::string& deviceId) {
    if (_config.BackendUrl.empty()) {
        _cloudStore = std::make_unique<Sdk::LocalCloudStore>(_options.dataDir / "cloud");
        return;
    }
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr) {
        throw std::runtime_error("the cloud database of the setting backendUrl needs a running game");
    }
    // The address may be logged; the credentials never are.
    const bool shared = !_config.BackendUser.empty();
    Engine::Log::Info("Backend: the CouchDB-compatible database of the setting backendUrl, signed in " +
                      std::string(shared ? "with backendUser" : "with this player's own account"));
    // A configured backendUser is shared by every installation with that setting; otherwise the
    // account comes from the local store and the device id.
    const Sdk::CouchSession::Account account =
        shared ? Sdk::CouchSession::Account{_config.BackendUser, _config.BackendPassword, false}
               : Sdk::CouchSession::PlayerAccount(*_prefs, deviceId);
    _couchSession = std::make_unique<Sdk::CouchSession>(
        _config.BackendUrl, account,
        Sdk::CouchSession::Options{BACKEND_LIMITS, _config.BackendAllowInsecure});
    // This only logs. The store, leaderboards and worker are still made, so the game starts with a
    // session that sends no credentials.
    if (!_couchSession->MaySendCredentials()) {
        Engine::Log::Error("Backend: backendUrl is plain http to another machine, where no credentials are "
                           "sent: use https (or set backendAllowInsecure on a trusted network)");
    }
    _cloudStore = std::make_unique<Sdk::CouchCloudStore>(*_couchSession);
    _couchLeaderboards = std::make_unique<Sdk::CouchLeaderboards>(*_couchSession, deviceId);
    _backendWorker = std::make_unique<Engine::BackgroundWorker>(*runtime);
}

// The worker exists only when MakeCloudStore chose a server, so its pointer doubles as the flag
// for sending reports.
void GameScene::MakeBackend(const std::string& deviceId) {
    const bool server = _backendWorker != nullptr;
    // The cast drops the fraction of a second, so a clock at 1000.9 gives 1000. The node pointer
    // is copied here, which is why the clock must already be added.
    auto now = [time = _serverTime] { return static_cast<std::int64_t>(time->ServerTime()); };
    BackendManager::Options backend;
    backend.worker = _backendWorker.get();
    backend.reportFile = std::make_shared<const Sdk::JsonLinesFile>(_options.dataDir / "crash_reports.jsonl",
                                                                    REPORTS_ROTATE_BYTES);
    backend.sendsReports = server;
    // The switch belongs to the analytics, made next; until it exists nothing is sent.
    backend.statisticsOn = [this] { return _analytics != nullptr && _analytics->IsEnabled(); };
    backend.now = now;
    _backend = &Add<BackendManager>(*_cloudStore, deviceId, std::move(backend));
    // With the folder store both pointers passed here are null, yet the object is still made, so
    // Leaderboards() has something to return.
    _leaderboards = std::make_unique<LeaderboardsManager>(_couchLeaderboards.get(), _backendWorker.get(),
                                                          _options.dataDir / "leaderboards_cache.json", now);
}

// Assigning _analytics also switches the backend's statisticsOn callback from a fixed false to the
// player's own choice.
void GameScene::MakeAnalytics() {
    AnalyticsManager::Settings settings;
    settings.file = _options.dataDir / "analytics.jsonl";
    settings.collectorUrl = _config.AnalyticsUrl;
    settings.collectorKey = _config.AnalyticsKey;
    settings.now = [time = _serverTime] { return static_cast<std::int64_t>(time->ServerTime()); };
    _analytics = &Add<AnalyticsManager>(std::move(settings), *_settings, _http.get());
}

// Both callbacks go through this scene when called, so a check set later with SetLoadedCheck still
// takes effect. The second one reports progress as 0 or 1, with nothing between.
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

// A repeated call does nothing once the game has started. The flag is set after Start returns, so
// IsStarted() stays false while the game loads, and also if Start throws.
void GameScene::StartGame() {
    if (_started) {
        return;
    }
    _gameManager->Start();
    _started = true;
}

} // namespace Brannok
