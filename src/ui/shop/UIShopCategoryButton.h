#pragma once

#include <string>

#include "ui/widgets/UICategoryButton.h"

namespace Brannok::UI {

// A tab of the shop screen: selecting it shows its page, deselecting hides it. Its label is a
// localisation term, filled in by Init.
class UIShopCategoryButton : public UICategoryButton {
public:
    // Size of a shop tab.
    static constexpr Engine::Vec2 BUTTON_SIZE{320, 100};

    // Builds the tab over its page (which it hides until selected).
    UIShopCategoryButton(std::string name, std::string labelTerm, Engine::SpritePtr icon,
                         Engine::Node& panel);

    // Shows the translated label; clicks call onSelect.
    void Init(UIManager& uiManager, std::function<void(UICategoryButton&)> onSelect);
    // Selects the tab and shows its page.
    void Select() override;
    // Deselects the tab and hides its page.
    void Deselect() override;

    // The page the tab shows.
    Engine::Node& Panel() const { return *_panel; }

private:
    std::string _labelTerm;
    Engine::Node* _panel;
};

} // namespace Brannok::UI
