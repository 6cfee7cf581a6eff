/*
 * Passes sign-in, the saved game, achievements and scores to the local game services. Calls are
 * synchronous, so callbacks run before the method returns. OpenSavedGame must succeed before
 * SaveGame writes, because it records the name to write to.
 */
#include "services/GameServicesManager.h"

#include "platform/engine/Log.h"
#include "platform/sdk/LocalGameServices.h"

namespace Brannok {

GameServicesManager::GameServicesManager(Sdk::LocalGameServices& services)
    : Engine::Node("GameServicesManager"), _services(services) {}

void GameServicesManager::SignIn(const std::function<void(bool)>& callback) {
    callback(_services.SignIn());
}

bool GameServicesManager::IsSignedIn() const {
    return _services.IsSignedIn();
}

void GameServicesManager::OpenSavedGame(const std::string& filename, const std::function<void()>& callback) {
    const Sdk::LocalGameServices::OpenResult result = _services.Open(filename);
    Engine::Log::Info(std::string("OpenSavedGame (GameServices): ") +
                      (result.ok ? "Success" : "Failure " + result.error));
    // The name is kept even when the opened game has no content yet, so a first save can be
    // written; _data then stays as it was.
    if (result.ok) {
        _savedGameName = filename;
        if (result.game) {
            _data = result.game->data;
        }
    }
    callback();
}

void GameServicesManager::SaveGame(const std::vector<std::uint8_t>& savedData, int secondsPlaytime) {
    Engine::Log::Info("Save Game CLOUD (GameServices)");
    // No successful open has happened, so there is no target; the save is dropped, not queued.
    if (_savedGameName.empty()) {
        return;
    }
    std::string error;
    const bool ok = _services.Commit(_savedGameName, savedData, secondsPlaytime, error);
    Engine::Log::Info(std::string("Save Game CLOUD (GameServices) Completed: ") +
                      (ok ? "Success" : "Failure " + error));
}

void GameServicesManager::ReportAchievementProgress(const std::string& achievementId, double percent) {
    std::string error;
    // The error text is filled in by the call and used just for the log; nothing is retried or
    // returned to the caller.
    if (!_services.ReportProgress(achievementId, percent, error)) {
        Engine::Log::Warning("Achievement " + achievementId + " not reported: " + error);
    }
}

void GameServicesManager::ReportScore(std::int64_t value, const std::string& leaderboardId) {
    std::string error;
    if (!_services.ReportScore(leaderboardId, value, error)) {
        Engine::Log::Warning("Score for " + leaderboardId + " not reported: " + error);
    }
}

} // namespace Brannok
