#pragma once

#include <string>

#include "ui/tutorials/SpotlightTutorial.h"

namespace Brannok::UI {

// The one-bubble tutorial of a page: the spotlight frames one control of the page and a bubble beside it
// explains the page (the term "Tutorials/" + id); a tap anywhere ends it.
class PanelTutorial : public SpotlightTutorial {
public:
    // Builds the hidden tutorial of an id aimed at the control.
    PanelTutorial(const std::string& tutorialId, TutorialTarget control);

protected:
    // start; spot the control (1 s); say; tap; hide; release.
    Engine::Task Steps() override;

private:
    TutorialTarget _control;
};

} // namespace Brannok::UI
