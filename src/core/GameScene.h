#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Config.h"
#include "core/GameSceneOptions.h"
#include "platform/engine/Node.h"

namespace Engine {
class BackgroundWorker;
class Prefs;
class Resources;
} // namespace Engine
namespace Localization {
class Localization;
}
namespace Net {
class HttpClient;
class SntpClient;
} // namespace Net
namespace Sdk {
class CloudStore;
class CouchLeaderboards;
class CouchSession;
class LocalGameServices;
} // namespace Sdk
namespace Toolkit {
class SecurePrefs;
}

namespace Brannok {

class AdsManager;
class AnalyticsManager;
class GameContent;
class LauncherController;
class SponsorRewardedAds;
struct VersionUpdatesData;
class GameManager;
class ServerTimeManager;
class BackendManager;
class GameServicesManager;
class LeaderboardsManager;
namespace Secure {
class AntiCheatManager;
}

// The game scene: the services the game manager needs (content, local store, the cloud backend in the
// data folder or on a CouchDB-compatible server, the platform game services, trusted clock, analytics,
// sponsor ads, anti-cheat guard) and the manager itself. Its launcher controller gathers the trusted time,
// the sign-ins and both cloud copies, then starts the game manager, which loads the best copy.
class GameScene : public Engine::Node {
public:
    // Builds the scene under the parent (inside the current runtime) and starts it; throws
    // std::runtime_error with a clear message for a bad configuration, time source or content.
    // The launcher sequence takes a few frames, so features added right after Create attach to the game
    // manager before it loads the game.
    static GameScene& Create(Engine::Node& parent, const GameSceneOptions& options);

    // Builds the services; Create adds the scene to a tree and starts it.
    explicit GameScene(const GameSceneOptions& options);
    ~GameScene() override;

    // The game manager (its state exists once IsStarted()).
    GameManager& Manager() const { return *_gameManager; }
    // The trusted clock.
    ServerTimeManager& ServerTime() const { return *_serverTime; }
    // The rewarded ads.
    AdsManager& Ads() const { return *_ads; }
    // The sponsor cards behind the rewarded ads (the interface attaches their panel).
    SponsorRewardedAds& SponsorAds() const { return *_sponsorAds; }
    // The product analytics.
    AnalyticsManager& Analytics() const { return *_analytics; }
    // The cloud backend.
    BackendManager& Backend() const { return *_backend; }
    // The platform game services.
    GameServicesManager& GameServices() const { return *_gameServices; }
    // The leaderboards shared by every player of a database server (none with the embedded backend).
    LeaderboardsManager& Leaderboards() const { return *_leaderboards; }
    // The start-up sequence.
    LauncherController& Launcher() const { return *_launcher; }
    // What changed in each version, for the updates panel.
    const VersionUpdatesData& VersionUpdates() const { return *_versionUpdates; }
    // The device-wide preferences (language, analytics choice).
    Engine::Prefs& SettingsPrefs() const { return *_settings; }
    // Starts the game manager (the launcher's "load the game scene"); once only.
    void StartGame();
    // Sets what tells the launcher that the game has loaded (default: the game manager has started).
    void SetLoadedCheck(std::function<bool()> loaded) { _loadedCheck = std::move(loaded); }
    // The anti-cheat guard.
    Secure::AntiCheatManager& AntiCheat() const { return *_antiCheat; }
    // True once the game manager has loaded or created the game.
    bool IsStarted() const { return _started; }
    // The configuration in use.
    const Brannok::Config& Config() const { return _config; }
    // The loaded content, shared read-only by every feature.
    const GameContent& Content() const { return *_content; }
    // The texts of every language, with the player's language kept in the scene's preferences.
    Localization::Localization& Texts() const { return *_localization; }

private:
    void MakeCloudStore(const std::string& deviceId);
    void MakeBackend(const std::string& deviceId);
    void MakeAnalytics();
    void MakeLauncher();

    GameSceneOptions _options;
    Brannok::Config _config;
    std::unique_ptr<Toolkit::SecurePrefs> _prefs;
    std::unique_ptr<Sdk::CouchSession> _couchSession;
    std::unique_ptr<Sdk::CloudStore> _cloudStore;
    std::unique_ptr<Sdk::CouchLeaderboards> _couchLeaderboards;
    std::unique_ptr<LeaderboardsManager> _leaderboards;
    // After everything its jobs and their continuations use: it goes first.
    std::unique_ptr<Engine::BackgroundWorker> _backendWorker;
    std::unique_ptr<Sdk::LocalGameServices> _localGameServices;
    std::unique_ptr<Net::HttpClient> _http;
    std::unique_ptr<Net::SntpClient> _sntp;
    std::unique_ptr<SponsorRewardedAds> _sponsorAds;
    std::unique_ptr<GameContent> _content;
    std::unique_ptr<VersionUpdatesData> _versionUpdates;
    std::unique_ptr<Engine::Prefs> _settings;
    std::unique_ptr<Localization::Localization> _localization;
    ServerTimeManager* _serverTime = nullptr;
    AdsManager* _ads = nullptr;
    BackendManager* _backend = nullptr;
    GameServicesManager* _gameServices = nullptr;
    Secure::AntiCheatManager* _antiCheat = nullptr;
    AnalyticsManager* _analytics = nullptr;
    LauncherController* _launcher = nullptr;
    GameManager* _gameManager = nullptr;
    std::function<bool()> _loadedCheck;
    bool _started = false;
};

} // namespace Brannok
