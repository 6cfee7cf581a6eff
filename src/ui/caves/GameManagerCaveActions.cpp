/*
 * Passes cave actions on to the game manager, so code written against the interface works on the
 * live game state. Ending a booster is the one call that first has to search for its target.
 */
#include "ui/caves/GameManagerCaveActions.h"

#include "core/GameManager.h"

namespace Brannok::UI {

CaveState* GameManagerCaveActions::GetCaveState(const std::string& id) {
    return _gameManager.GetCaveState(id);
}

int GameManagerCaveActions::GetExperienceCountToNextLevel() {
    return _gameManager.GetExperienceCountToNextLevel();
}

void GameManagerCaveActions::UpgradeLevel() {
    _gameManager.UpgradeLevel();
}

void GameManagerCaveActions::UpgradeCaveLevel(const std::string& caveId) {
    _gameManager.UpgradeCaveLevel(caveId);
}

void GameManagerCaveActions::SelectCave(const std::string& id) {
    _gameManager.SelectCave(id);
}

void GameManagerCaveActions::RemoveItemFromInventory(const std::string& id, int count) {
    _gameManager.RemoveItemFromInventory(id, count);
}

void GameManagerCaveActions::AddResourceItem(const std::string& id, int count) {
    _gameManager.AddResourceItem(id, count);
}

void GameManagerCaveActions::RemoveActiveBooster(const BoosterState& state) {
    for (const BoosterState& running : _gameManager.GameState().PlayerState.BoosterStates) {
        // The caller's state may be a copy, so the running record is found by id and start time
        // and its own address is passed on. Without a match nothing happens.
        if (running.Id == state.Id && running.ActiveTimestamp == state.ActiveTimestamp) {
            _gameManager.RemoveActiveBooster(&running);
            // Leave at once, because the removal may change the list being looped over.
            return;
        }
    }
}

} // namespace Brannok::UI
