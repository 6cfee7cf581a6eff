#pragma once

#include <string>

namespace Engine {
class Runtime;
}

namespace Brannok {

class CaveTasks;
class GameManager;

// How the simulated player meets the tutorials: each one plays for the seconds a player takes to press
// through it in the real game (measured with the script driver's play-tapper), one at a time, and is
// recorded when it ends. While a spotlight plays the player does not tap the block; tutorials that lead to
// another screen take the player off the cave screen until they end. The cave controller starts most of
// them (through the simulated screen); the ones the screens start come where those screens would show
// them: the navigation bar's and the inventory's after the first key's, the eye once the tasks are known,
// the depth bar's after the first rebirth, the quick slots' with dynamite held, and each page's tutorial
// the first time the player opens the page. A finished tasks tutorial draws the missing cave tasks, as
// the tasks feature does after it.
class SimulatedTutorials {
public:
    // The pages with a tutorial of their own the first time they are shown.
    enum class Page { Upgrades, Shop, Inventory };

    // Works on the game manager's completed list, the cave tasks and the runtime's game time; all must
    // outlive this.
    SimulatedTutorials(GameManager& gameManager, CaveTasks& tasks, const Engine::Runtime& runtime);

    // The game asks to start a tutorial: true when it starts (none other plays and it is not done).
    bool Start(const std::string& id);
    // Ends the playing tutorial once its time is up, then starts what follows it and what the cave
    // screen starts (when the player is on it).
    void Update(bool onCaveScreen);
    // The player opens a page: its first-time tutorial, if it has one.
    void OpenPage(Page page);
    // True while a tutorial plays.
    bool IsPlaying() const { return !_playing.empty(); }
    // True while the playing tutorial keeps the player from tapping the block.
    bool BlocksTaps() const { return IsPlaying() && _blocksTaps; }
    // True while the playing tutorial has led the player to another screen.
    bool LeavesCaveScreen() const { return IsPlaying() && _leavesCave; }

private:
    bool IsCompleted(const std::string& id) const;
    void Complete();

    GameManager& _gameManager;
    CaveTasks& _tasks;
    const Engine::Runtime& _runtime;
    std::string _playing;
    double _until = 0;
    bool _blocksTaps = false;
    bool _leavesCave = false;
};

} // namespace Brannok
