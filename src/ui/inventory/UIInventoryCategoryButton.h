#pragma once

#include "ui/inventory/InventoryCategoryType.h"
#include "ui/widgets/UICategoryButton.h"

namespace Brannok::UI {

// A tab of the inventory screen: selecting it shows its page, deselecting hides it.
class UIInventoryCategoryButton : public UICategoryButton {
public:
    // Size of a category button.
    static constexpr Engine::Vec2 BUTTON_SIZE{160, 96};

    // Builds the tab of the category over its page (which it hides until selected).
    UIInventoryCategoryButton(InventoryCategoryType type, Engine::Node& panel);

    // Selects the tab and shows its page.
    void Select() override;
    // Deselects the tab and hides its page.
    void Deselect() override;

    // The category of the tab.
    InventoryCategoryType Type() const { return _type; }
    // The page the tab shows.
    Engine::Node& Panel() const { return *_panel; }
    // The lower-case name of a category, used in the screen's title term (backpack, resources ...).
    static const char* CategoryName(InventoryCategoryType type);

private:
    InventoryCategoryType _type;
    Engine::Node* _panel;
};

} // namespace Brannok::UI
