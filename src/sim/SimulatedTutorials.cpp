/*
 * Completes tutorials through the game manager as soon as they are due. Start handles one by id
 * and skips those already done, while Update looks for the ones whose turn has come.
 */
#include "sim/SimulatedTutorials.h"

#include <algorithm>

#include "core/GameManager.h"
#include "progression/CaveTasks.h"

namespace Brannok {

SimulatedTutorials::SimulatedTutorials(GameManager& gameManager, CaveTasks& tasks)
    : _gameManager(gameManager), _tasks(tasks) {}

bool SimulatedTutorials::IsCompleted(const std::string& id) const {
    const auto& done = _gameManager.GameState().PlayerState.CompletedTutorialsIds;
    return std::find(done.begin(), done.end(), id) != done.end();
}

bool SimulatedTutorials::Start(const std::string& id) {
    if (IsCompleted(id)) {
        return true;
    }
    _gameManager.OnTutorialCompleted(id);
    if (id == "tasks_tutorial") {
        // The draw comes before the save, so the save is made with the new tasks in place.
        _tasks.DrawMissingCaveTasks();
        _gameManager.SaveGame();
    }
    return true;
}

void SimulatedTutorials::Update() {
    // The next test reads the list again after this Start, so one call can complete both tutorials
    // in order.
    if (IsCompleted("key_panel_tutorial") && !IsCompleted("navigation_panel_tutorial")) {
        Start("navigation_panel_tutorial");
    }
    if (IsCompleted("navigation_panel_tutorial") && !IsCompleted("inventory_tutorial")) {
        Start("inventory_tutorial");
    }
    if (_gameManager.GameState().PlayerState.Stats.RebirthCount >= 1 && !IsCompleted("depth_bar_tutorial")) {
        Start("depth_bar_tutorial");
    }
}

} // namespace Brannok
