#include "services/BackendManager.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/sdk/CloudStore.h"

namespace Brannok {

BackendManager::BackendManager(Sdk::CloudStore& store, std::string userId)
    : Engine::Node("BackendManager"), _store(store), _userId(std::move(userId)) {}

void BackendManager::Init() {
    _isInitialized = true;
    _remoteConfigLoaded = true;
}

void BackendManager::SignIn(const std::function<void(bool)>& callback) {
    Engine::Log::Info("Backend SignIn Anonymous");
    _isAuthenticated = true;
    Engine::Log::Info("User signed in successfully: Local player (" + _userId + ")");
    callback(true);
}

void BackendManager::OpenSavedGame(const std::function<void()>& callback) {
    Engine::Log::Info("OpenSavedGame (Backend)");
    const Sdk::CloudStore::ReadResult result = _store.Read(UserPath());
    if (!result.ok) {
        Engine::Log::Error("OpenSavedGame Failed (Backend)");
    } else {
        _data = result.value;
        if (_data && !_data->empty()) {
            Engine::Log::Info("OpenSavedGame Completed (Backend)");
        }
    }
    callback();
}

void BackendManager::SaveGame(const std::string& json) {
    Engine::Log::Info("Save Game CLOUD (Backend)");
    const Sdk::CloudStore::WriteResult result = _store.Write(UserPath(), json);
    if (result.ok) {
        Engine::Log::Info("Save Game CLOUD (Backend) Completed");
    } else {
        Engine::Log::Error("Save Game CLOUD (Backend) Failed: " + result.error);
    }
}

void BackendManager::LoadAppVersion(const std::function<void()>& callback) {
    const Sdk::CloudStore::ReadResult result = _store.Read("Settings/AppVersion");
    if (result.ok && result.value) {
        const auto version = nlohmann::json::parse(*result.value, nullptr, false);
        if (version.is_string()) {
            _appVersion = version.get<std::string>();
        }
    }
    callback();
}

} // namespace Brannok
