#pragma once

#include "ui/tutorials/NavigationButtonTutorial.h"

namespace Brannok::UI {

// Unlocks the rebirth button of the navigation bar and explains the rebirth screen it opens.
class RebirthTutorial : public NavigationButtonTutorial {
public:
    // Builds the hidden tutorial "rebirth_tutorial".
    explicit RebirthTutorial(Targets targets)
        : NavigationButtonTutorial("rebirth_tutorial", std::move(targets)) {}
};

} // namespace Brannok::UI
