#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "platform/engine/Node.h"

namespace Sdk {
class CloudStore;
}

namespace Brannok {

// The game's wrapper around the cloud backend: anonymous sign-in, the cloud copy of the save under
// "Users/" + UserId and the published version under "Settings/AppVersion". Every callback runs once.
class BackendManager : public Engine::Node, public Singleton<BackendManager> {
public:
    // Works on the store (which must outlive this manager) for the device with the given id.
    BackendManager(Sdk::CloudStore& store, std::string userId);

    // Initialises the backend; the embedded store needs no platform dependencies, so it always succeeds.
    void Init();
    // Signs in anonymously and reports whether it succeeded.
    void SignIn(const std::function<void(bool)>& callback);
    // Reads the user record into Data, then calls back.
    void OpenSavedGame(const std::function<void()>& callback);
    // Replaces the user record with the state's JSON text; failures are only logged.
    void SaveGame(const std::string& json);
    // Reads "Settings/AppVersion" into AppVersion, then calls back.
    void LoadAppVersion(const std::function<void()>& callback);

    // Initialisation succeeded.
    bool IsInitialized() const { return _isInitialized; }
    // Set together with IsInitialized (no remote configuration is fetched).
    bool RemoteConfigLoaded() const { return _remoteConfigLoaded; }
    // The anonymous sign-in succeeded.
    bool IsAuthenticated() const { return _isAuthenticated; }
    // The published application version; empty until read.
    const std::string& AppVersion() const { return _appVersion; }
    // Raw JSON of the cloud save read at launch; nothing when there is none.
    const std::optional<std::string>& Data() const { return _data; }
    // The device's unique identifier, the key of the user record.
    const std::string& UserId() const { return _userId; }

private:
    std::string UserPath() const { return "Users/" + _userId; }

    Sdk::CloudStore& _store;
    std::string _userId;
    bool _isInitialized = false;
    bool _remoteConfigLoaded = false;
    bool _isAuthenticated = false;
    std::string _appVersion;
    std::optional<std::string> _data;
};

} // namespace Brannok
