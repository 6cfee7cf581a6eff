/*
 * Passes sign-in, the saved game, achievements and scores on to the local profile and logs how
 * they went. The calls finish before they return, so callbacks run inside the call that was given
 * them. A successful OpenSavedGame supplies the name and revision that SaveGame needs, so it has
 * to come first.
 */
#include "services/GameServicesManager.h"

#include "platform/engine/Log.h"
#include "platform/sdk/LocalGameServices.h"
#include "services/LeaderboardsManager.h"

namespace Brannok {

GameServicesManager::GameServicesManager(Sdk::LocalGameServices& services, LeaderboardsManager* sharedBoards)
    : Engine::Node("GameServicesManager"), _services(services), _sharedBoards(sharedBoards) {}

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
    if (result.ok) {
        // The name is kept even when the open succeeded without finding a game, so that a first
        // save has somewhere to go; the data and revision then stay unchanged.
        _savedGameName = filename;
        if (result.game) {
            _data = result.game->data;
            _savedGameRevision = result.game->revision;
        }
    }
    callback();
}

void GameServicesManager::SaveGame(const std::vector<std::uint8_t>& savedData, int secondsPlaytime) {
    Engine::Log::Info("Save Game CLOUD (GameServices)");
    // The name is set only by a successful open, so before one a save ends here and commits
    // nothing.
    if (_savedGameName.empty()) {
        return;
    }
    std::string error;
    // The played time and the known revision go along so that the profile can choose between this
    // state and a copy committed since.
    switch (_services.Commit(_savedGameName, savedData, secondsPlaytime, _savedGameRevision, error)) {
    case Sdk::LocalGameServices::CommitOutcome::Written:
        Engine::Log::Info("Save Game CLOUD (GameServices) Completed: Success");
        return;
    case Sdk::LocalGameServices::CommitOutcome::KeptLonger:
        // Another game committed a copy played for longer since this one was opened: that copy stays.
        Engine::Log::Info("Save Game CLOUD (GameServices) Completed: KeptLongerPlayedCopy");
        return;
    case Sdk::LocalGameServices::CommitOutcome::Failed:
        Engine::Log::Info("Save Game CLOUD (GameServices) Completed: Failure " + error);
        return;
    }
}

void GameServicesManager::ReportAchievementProgress(const std::string& achievementId, double percent) {
    std::string error;
    if (!_services.ReportProgress(achievementId, percent, error)) {
        Engine::Log::Warning("Achievement " + achievementId + " not reported: " + error);
    }
}

void GameServicesManager::ReportScore(std::int64_t value, const std::string& leaderboardId) {
    std::string error;
    if (!_services.ReportScore(leaderboardId, value, error)) {
        Engine::Log::Warning("Score for " + leaderboardId + " not reported: " + error);
        // A score the profile refuses must not reach the shared boards, hence the return before
        // they are tried.
        return;
    }
    if (_sharedBoards != nullptr) {
        _sharedBoards->Submit(leaderboardId, value);
    }
}

} // namespace Brannok
