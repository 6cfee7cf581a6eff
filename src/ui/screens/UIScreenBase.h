#pragma once

#include <string>

#include "ui/widgets/UIElement.h"

namespace Brannok::UI {

// Base of the five main screens. A screen fills the area between the top bar and the navigation bar
// (UIManager places it); exactly one is active at a time, switched by UIManager::ShowPanel.
class UIScreenBase : public UIElement {
public:
    // Creates a screen that stretches over its parent (the manager's screen area).
    explicit UIScreenBase(std::string name);
};

} // namespace Brannok::UI
