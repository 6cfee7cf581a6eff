/*
 * Changes the player's rebirth points and upgrade levels, looks up the experience the next rebirth
 * takes, and reports the rebirth count to a leaderboard. Both changes reach the player state
 * before their event is raised, so listeners read the new values.
 */
#include <algorithm>

#include "content/GameContent.h"
#include "content/GameData.h"
#include "core/AntiCheatManager.h"
#include "core/GameManager.h"
#include "services/GameServicesManager.h"

namespace Brannok {

void GameManager::AddRebirthPoints(int count) {
    PlayerState& player = GameState().PlayerState;
    player.RebirthPoints += count;
    onRebirthPointsChanged.Raise(player.RebirthPoints);
}

void GameManager::AddRebirthUpgradeLevel(const std::string& rebirthUpgradeId) {
    auto& states = GameState().PlayerState.RebirthUpgradeStates;
    const auto state = std::find_if(states.begin(), states.end(),
                                    [&](const RebirthUpgradeState& s) { return s.Id == rebirthUpgradeId; });
    // An upgrade must already be listed in the player state to gain a level; an unknown id changes
    // nothing and raises no event.
    if (state == states.end()) {
        return;
    }
    state->Level += 1;
    // Runs between the level change and the event, so listeners do not meet the new level with the
    // old multiplier.
    UpdateExperiencePerSecondMultiplier();
    onAddedRebirthUpgradeLevel.Raise(rebirthUpgradeId);
}

int GameManager::GetExperienceCountToNextRebirth() const {
    return GameData().GetExperienceCountToRebirth(GameState().PlayerState.Stats.RebirthCount);
}

void GameManager::ReportRebirthCount(int count) {
    // A count that arrives while signed out or after a detection is dropped here, not kept for
    // later.
    if (!_services.gameServices.IsSignedIn() || _services.antiCheat.IsDetected()) {
        return;
    }
    _services.gameServices.ReportScore(count, Content().Achievements().RebirthCountLeaderboard);
}

} // namespace Brannok
