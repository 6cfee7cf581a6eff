#pragma once

#include "ui/tutorials/RevealTutorial.h"

namespace Brannok::UI {

// The first tutorial: the money and experience bar slides in from the top once the first blocks give
// experience.
class TopPanelTutorial : public RevealTutorial {
public:
    // Builds the hidden tutorial "top_panel_tutorial" that reveals the elements.
    explicit TopPanelTutorial(std::vector<TutorialTarget> elements);

    // Reveals the top bar; waits a frame; completes.
    Engine::Task Tutorial() override;
};

} // namespace Brannok::UI
