#pragma once

#include "ui/tutorials/SpotlightTutorial.h"

namespace Brannok::UI {

// Shown when the first key drops: reveals the key strip and the chests button, explains the keys and waits
// for the chests button, which opens the chests panel.
class KeyPanelTutorial : public SpotlightTutorial {
public:
    // What the tutorial points at.
    struct Targets {
        TutorialTarget keysPanel;    // the key counter strip (revealed here)
        TutorialTarget chestsButton; // the button that opens the chests panel (revealed here)
    };

    // Builds the hidden tutorial "key_panel_tutorial".
    explicit KeyPanelTutorial(Targets targets);

protected:
    // start; spot the key strip (1.5 s) while revealing it and the chests button; say 0; tap; hide 0; spot
    // the chests button (1 s, out-sine); say 1; press it; hide 1; shrink (out-sine); full screen.
    Engine::Task Steps() override;

private:
    Targets _targets;
};

} // namespace Brannok::UI
