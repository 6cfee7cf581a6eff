#include "core/helpers/PlayerRecords.h"

#include <algorithm>

#include "core/PlayerState.h"

namespace Brannok::Helpers {

bool PlayerRecords::IsTutorialCompleted(const PlayerState& player, std::string_view id) {
    const auto& completed = player.CompletedTutorialsIds;
    return std::find(completed.begin(), completed.end(), id) != completed.end();
}

int PlayerRecords::RebirthUpgradeLevel(const PlayerState& player, std::string_view id) {
    for (const RebirthUpgradeState& state : player.RebirthUpgradeStates) {
        if (state.Id == id) {
            return state.Level;
        }
    }
    return 0;
}

} // namespace Brannok::Helpers
