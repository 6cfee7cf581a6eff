#pragma once

#include "ui/tutorials/SpotlightTutorial.h"

namespace Brannok::UI {

// Shown once the first level-up is affordable: frames the level-up button, reveals the cave list button
// and waits for it, then explains the cave list it opens.
class CaveUpgradeTutorial : public SpotlightTutorial {
public:
    // What the tutorial points at.
    struct Targets {
        TutorialTarget levelUpButton; // the cave screen's level-up button
        TutorialTarget cavesButton;   // the button that opens the cave list (revealed here)
        TutorialTarget caveTab;       // the cave list's first cave
        TutorialTarget nextCaveTab;   // the cave list's entry of the cave to open next
    };

    // Builds the hidden tutorial "cave_upgrade_tutorial".
    explicit CaveUpgradeTutorial(Targets targets);

protected:
    // start; spot the level-up button; say 0; tap; hide 0 while spotting and revealing the cave button;
    // say 1; press it; hide 1; shrink; centre; say 2 at the first cave; tap; hide 2; say 3 at the next
    // cave; tap; hide 3; full screen.
    Engine::Task Steps() override;

private:
    Targets _targets;
};

} // namespace Brannok::UI
