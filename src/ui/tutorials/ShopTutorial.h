#pragma once

#include "ui/tutorials/NavigationButtonTutorial.h"

namespace Brannok::UI {

// Unlocks the shop button of the navigation bar and explains the shop screen it opens.
class ShopTutorial : public NavigationButtonTutorial {
public:
    // Builds the hidden tutorial "shop_tutorial".
    explicit ShopTutorial(Targets targets) : NavigationButtonTutorial("shop_tutorial", std::move(targets)) {}
};

} // namespace Brannok::UI
