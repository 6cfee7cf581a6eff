#pragma once

#include <vector>

#include "ui/widgets/UIElement.h"

namespace Brannok::UI {

class UIBackpackFilterButton;
class UIInventoryItemList;

// The backpack page of the inventory: the filter buttons over the list of item stacks. The list is
// rebuilt whenever the page is shown and whenever a filter is toggled; filters start selected and keep
// their state until the game closes.
class UIBackpackPanel : public UIElement {
public:
    // Builds the page.
    UIBackpackPanel();

    // Initialises the list and gives every filter button UpdateItems as its click handler.
    void Init(GameManager& gameManager, UIManager& uiManager) override;
    // Rebuilds the list.
    void OnShown() override;
    // Lists the stacks of the selected categories in inventory order.
    void UpdateItems();

    // The filter buttons in category order.
    const std::vector<UIBackpackFilterButton*>& FilterButtons() const { return _filterButtons; }
    // The list of rows.
    UIInventoryItemList& Items() const { return *_items; }

private:
    std::vector<UIBackpackFilterButton*> _filterButtons;
    UIInventoryItemList* _items = nullptr;
    bool _initialized = false;
};

} // namespace Brannok::UI
