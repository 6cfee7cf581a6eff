#include "progression/ProgressionGame.h"

#include <algorithm>

#include "content/GameContent.h"
#include "core/GameState.h"

namespace Brannok {

bool ProgressionGame::IsTutorialCompleted(std::string_view id) {
    const auto& completed = State().PlayerState.CompletedTutorialsIds;
    return std::find(completed.begin(), completed.end(), id) != completed.end();
}

int ProgressionGame::RebirthUpgradeLevel(std::string_view id) {
    for (const RebirthUpgradeState& state : State().PlayerState.RebirthUpgradeStates) {
        if (state.Id == id) {
            return state.Level;
        }
    }
    return 0;
}

int ProgressionGame::GetExperienceCountToNextRebirth() {
    return Content().GameData().GetExperienceCountToRebirth(State().PlayerState.Stats.RebirthCount);
}

} // namespace Brannok
