/*
 * Searches the player's completed tutorial ids one by one for an exact match; an empty list gives
 * false.
 */
#include "core/helpers/PlayerRecords.h"

#include <algorithm>

#include "core/PlayerState.h"

namespace Brannok::Helpers {

bool PlayerRecords::IsTutorialCompleted(const PlayerState& player, std::string_view id) {
    const auto& completed = player.CompletedTutorialsIds;
    return std::find(completed.begin(), completed.end(), id) != completed.end();
}

} // namespace Brannok::Helpers
