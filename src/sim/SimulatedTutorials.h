#pragma once

#include <string>

namespace Brannok {

class CaveTasks;
class GameManager;

// How the simulated player meets the tutorials: each one is read to its end the moment the game shows
// it. The cave controller starts most of them (through the simulated screen); the ones the screens
// start are completed where those screens would show them: the navigation bar's and then the
// inventory's right after the first key's, the depth bar's once the first rebirth is done. A finished
// tasks tutorial draws the missing cave tasks, as the tasks feature does after it.
class SimulatedTutorials {
public:
    // Works on the game manager's completed list and the cave tasks; both must outlive this.
    SimulatedTutorials(GameManager& gameManager, CaveTasks& tasks);

    // The game starts a tutorial: it is completed at once; true (it always shows).
    bool Start(const std::string& id);
    // Completes the tutorials the screens would start now.
    void Update();

private:
    bool IsCompleted(const std::string& id) const;

    GameManager& _gameManager;
    CaveTasks& _tasks;
};

} // namespace Brannok
