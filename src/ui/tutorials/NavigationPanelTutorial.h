#pragma once

#include "ui/tutorials/RevealTutorial.h"

namespace Brannok::UI {

// Slides in the navigation bar after the first key; its completion starts the inventory tutorial.
class NavigationPanelTutorial : public RevealTutorial {
public:
    // Builds the hidden tutorial "navigation_panel_tutorial" that reveals the elements.
    explicit NavigationPanelTutorial(std::vector<TutorialTarget> elements);

    // Reveals the navigation bar; waits 1 s; completes.
    Engine::Task Tutorial() override;
};

} // namespace Brannok::UI
