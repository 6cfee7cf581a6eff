/*
 * Compares the player's cave level and rebirth count with the highest values seen so far and
 * reports each step in between, so a jump of several levels between two looks loses no milestone.
 */
#include "sim/MilestoneWatch.h"

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "sim/SimulationReport.h"

namespace Brannok {

void MilestoneWatch::Look(const GameManager& manager, double seconds) {
    const PlayerState& player = manager.GameState().PlayerState;
    for (int level = _highestLevel + 1; level <= player.CaveLevel; ++level) {
        if (level == 2) {
            _report.AddMilestone("first level-up", seconds);
        }
        _report.AddMilestone("cave " + std::to_string(level) + " opened", seconds);
    }
    // The mark is never lowered, so a level that drops and climbs again reports nothing twice.
    _highestLevel = std::max<int>(_highestLevel, player.CaveLevel);
    for (int count = _rebirths + 1; count <= player.Stats.RebirthCount; ++count) {
        _report.AddMilestone(count == 1 ? "first rebirth" : "rebirth " + std::to_string(count), seconds);
    }
    _rebirths = std::max<int>(_rebirths, player.Stats.RebirthCount);
}

} // namespace Brannok
