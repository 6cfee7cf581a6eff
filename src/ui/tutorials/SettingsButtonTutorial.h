#pragma once

#include "ui/tutorials/RevealTutorial.h"

namespace Brannok::UI {

// Slides in the cave screen's settings button and, a second later, its leaderboards button.
class SettingsButtonTutorial : public RevealTutorial {
public:
    // Builds the hidden tutorial "main_buttons_tutorial" that reveals the elements.
    explicit SettingsButtonTutorial(std::vector<TutorialTarget> elements);

    // Reveals the settings button; waits 1 s; reveals the leaderboards button; completes.
    Engine::Task Tutorial() override;
};

} // namespace Brannok::UI
