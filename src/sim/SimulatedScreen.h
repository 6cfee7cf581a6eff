#pragma once

#include "mining/SilentCavePresentation.h"
#include "platform/engine/Node.h"

namespace Brannok {

class SimulatedTutorials;

// The cave screen as the simulated player has it: always the shown screen, with no panel over it and no
// tutorial in the way (each one is read as soon as it starts), and no feedback at all: nothing is
// drawn, played or flown, and no block object is made (the controller's block pools stay empty under a
// node of the screen's own).
class SimulatedScreen : public SilentCavePresentation {
public:
    // Starts tutorials through the model, which must outlive the screen.
    explicit SimulatedScreen(SimulatedTutorials& tutorials);

    bool IsCaveScreenShown() const override { return true; }
    bool HaveOverlayPanel() const override { return false; }
    bool IsTutorialPlaying() const override { return false; }
    bool StartTutorial(const std::string& id) override;
    Engine::Node& BlocksParent() override { return _blocks; }
    // False: the simulation mines without block objects.
    bool ShowsBlocks() const override { return false; }

private:
    SimulatedTutorials& _tutorials;
    Engine::Node _blocks{"SimulatedBlocks"};
};

} // namespace Brannok
