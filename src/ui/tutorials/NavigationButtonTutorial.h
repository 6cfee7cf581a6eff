#pragma once

#include <string>

#include "ui/tutorials/SpotlightTutorial.h"

namespace Brannok::UI {

// The tutorial that unlocks a navigation button: frames the locked button, fades its padlock away, waits
// for a press of it and explains the screen it opens. The shop, upgrades and rebirth tutorials are this
// script on their own buttons.
class NavigationButtonTutorial : public SpotlightTutorial {
public:
    // What the tutorial points at.
    struct Targets {
        TutorialTarget button;     // the navigation button it unlocks
        TutorialTarget screenPart; // the part of the opened screen the second bubble explains
    };

    // Builds the hidden tutorial of an id with its two bubbles "Tutorials/" + id + "/0" and "/1".
    NavigationButtonTutorial(const std::string& tutorialId, Targets targets);

protected:
    // start; spot the button (1 s); unlock it; say 0; press it; hide 0; shrink; say 1 at the screen part;
    // tap; hide 1; release.
    Engine::Task Steps() override;

private:
    Targets _targets;
};

} // namespace Brannok::UI
