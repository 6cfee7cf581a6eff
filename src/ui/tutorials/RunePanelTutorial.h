#pragma once

#include "ui/tutorials/SpotlightTutorial.h"

namespace Brannok::UI {

// Shown on the upgrades screen once the player has a rune (or has come deep enough to need one): reveals
// the pickaxe's rune sockets and the combine button and explains them in four bubbles.
class RunePanelTutorial : public SpotlightTutorial {
public:
    // What the tutorial points at.
    struct Targets {
        TutorialTarget runeSockets;   // the pickaxe's rune sockets (revealed here)
        TutorialTarget combineButton; // the button that opens the combine panel (revealed here)
    };

    // Builds the hidden tutorial "rune_panel_tutorial".
    explicit RunePanelTutorial(Targets targets);

protected:
    // start; reveal the sockets and the combine button; wait 1 s; spot the sockets (1 s); bubbles 0 to 2:
    // say, tap, hide; spot the combine button, bubble 3: say, tap, hide; shrink (0.6 s); full screen.
    Engine::Task Steps() override;

private:
    Targets _targets;
};

} // namespace Brannok::UI
