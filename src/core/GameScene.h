#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Config.h"
#include "core/GameSceneOptions.h"
#include "platform/engine/Node.h"

namespace Engine {
class Prefs;
class Resources;
} // namespace Engine
namespace Localization {
class Localization;
}
namespace Net {
class HttpClient;
}
namespace Sdk {
class LocalCloudStore;
class LocalGameServices;
class RewardedAds;
} // namespace Sdk
namespace Toolkit {
class SecurePrefs;
}

namespace Brannok {

class AdsManager;
class GameContent;
class GameManager;
class ServerTimeManager;
class BackendManager;
class GameServicesManager;
namespace Secure {
class AntiCheatManager;
}

// The game scene: the services the game manager needs (content, local store, embedded cloud copies,
// trusted clock, anti-cheat guard) and the manager itself. Once the trusted time has arrived it signs in
// to both clouds, reads their copies and starts the game manager, which loads the best copy.
class GameScene : public Engine::Node {
public:
    // Builds the scene under the parent (inside the current runtime) and starts it; throws
    // std::runtime_error with a clear message for a bad configuration, time source or content.
    // beforeStart runs once the scene exists and before it asks for the time (which may load the game
    // at once), so the features the load reaches can attach to the game manager.
    static GameScene& Create(Engine::Node& parent, const GameSceneOptions& options,
                             const std::function<void(GameScene&)>& beforeStart = {});

    // Builds the services; Create adds the scene to a tree and starts it.
    explicit GameScene(const GameSceneOptions& options);
    ~GameScene() override;

    // The game manager (its state exists once IsStarted()).
    GameManager& Manager() const { return *_gameManager; }
    // The trusted clock.
    ServerTimeManager& ServerTime() const { return *_serverTime; }
    // The rewarded ads.
    AdsManager& Ads() const { return *_ads; }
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
    void Begin();
    void OnTrustedTime();

    GameSceneOptions _options;
    Brannok::Config _config;
    std::unique_ptr<Toolkit::SecurePrefs> _prefs;
    std::unique_ptr<Sdk::LocalCloudStore> _cloudStore;
    std::unique_ptr<Sdk::LocalGameServices> _localGameServices;
    std::unique_ptr<Net::HttpClient> _http;
    std::unique_ptr<Sdk::RewardedAds> _rewardedAds;
    std::unique_ptr<GameContent> _content;
    std::unique_ptr<Engine::Prefs> _settings;
    std::unique_ptr<Localization::Localization> _localization;
    ServerTimeManager* _serverTime = nullptr;
    AdsManager* _ads = nullptr;
    BackendManager* _backend = nullptr;
    GameServicesManager* _gameServices = nullptr;
    Secure::AntiCheatManager* _antiCheat = nullptr;
    GameManager* _gameManager = nullptr;
    bool _started = false;
};

} // namespace Brannok
