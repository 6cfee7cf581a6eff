#pragma once

#include "mining/SilentCavePresentation.h"
#include "platform/engine/Node.h"

namespace Engine {
class Runtime;
}

namespace Brannok {

class SimulatedTutorials;

// The cave screen as the simulated player has it. It is the shown screen unless the player is busy on
// another screen (the upgrades, the inventory, the shop) or a tutorial has led them there; a panel the
// player works in (the cave list, the chests, the tasks) lies over it meanwhile. Money drops and the cave
// screen's tutorials follow that, as in the game. It plays no feedback at all: nothing is drawn, played
// or flown, and no block object is made (the controller's block pools stay empty under a node of the
// screen's own).
class SimulatedScreen : public SilentCavePresentation {
public:
    // Reads the game time from the runtime and starts tutorials through the model; both must outlive the
    // screen.
    SimulatedScreen(const Engine::Runtime& runtime, SimulatedTutorials& tutorials);

    // The player spends the seconds, after anything they are busy with already, on another screen
    // (leavesCave) or on a panel over the cave screen.
    void Busy(double seconds, bool leavesCave);
    // True while the player is busy away from the block.
    bool IsBusy() const;

    bool IsCaveScreenShown() const override;
    bool HaveOverlayPanel() const override;
    bool IsTutorialPlaying() const override;
    bool StartTutorial(const std::string& id) override;
    Engine::Node& BlocksParent() override { return _blocks; }
    // False: the simulation mines without block objects.
    bool ShowsBlocks() const override { return false; }

private:
    double Now() const;

    const Engine::Runtime& _runtime;
    SimulatedTutorials& _tutorials;
    double _busyUntil = 0;
    double _awayUntil = 0;
    double _panelUntil = 0;
    Engine::Node _blocks{"SimulatedBlocks"};
};

} // namespace Brannok
