#pragma once

#include "ui/tutorials/NavigationButtonTutorial.h"

namespace Brannok::UI {

// Unlocks the upgrades button of the navigation bar and explains the upgrades screen it opens.
class UpgradesTutorial : public NavigationButtonTutorial {
public:
    // Builds the hidden tutorial "upgrades_tutorial".
    explicit UpgradesTutorial(Targets targets)
        : NavigationButtonTutorial("upgrades_tutorial", std::move(targets)) {}
};

} // namespace Brannok::UI
