#pragma once

#include "ui/tutorials/SpotlightTutorial.h"

namespace Brannok::UI {

// Shown once the cave screen's buttons have come together (the tasks have been introduced): reveals the
// eye that hides them and waits for a press of it.
class EyeButtonTutorial : public SpotlightTutorial {
public:
    // Builds the hidden tutorial "eye_button_tutorial" aimed at the eye (revealed here).
    explicit EyeButtonTutorial(TutorialTarget eye);

protected:
    // start; spot the eye (1.5 s) while revealing it; say; press it; hide; release.
    Engine::Task Steps() override;

private:
    TutorialTarget _eye;
};

} // namespace Brannok::UI
