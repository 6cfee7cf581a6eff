/*
 * Answers common questions of the rules from State() and Content() alone, so implementations of
 * the interface share these answers without overriding them.
 */
#include "progression/ProgressionGame.h"

#include "content/GameContent.h"
#include "core/GameState.h"
#include "core/RebirthBonus.h"
#include "core/helpers/PlayerRecords.h"

namespace Brannok {

bool ProgressionGame::IsTutorialCompleted(std::string_view id) {
    return Helpers::PlayerRecords::IsTutorialCompleted(State().PlayerState, id);
}

int ProgressionGame::RebirthUpgradeLevel(std::string_view id) {
    return RebirthBonus::Level(State().PlayerState, id);
}

// The cost is looked up by the rebirths already done, so a player with none gets the cost for
// count 0.
int ProgressionGame::GetExperienceCountToNextRebirth() {
    return Content().GameData().GetExperienceCountToRebirth(State().PlayerState.Stats.RebirthCount);
}

} // namespace Brannok
