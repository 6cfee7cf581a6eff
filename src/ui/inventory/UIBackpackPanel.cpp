/*
 * Joins a row of filter buttons to an item list: each rebuild hands the list a test that asks the
 * buttons which categories are selected. The buttons hold that state, so nothing has to be kept in
 * step here.
 */
#include "ui/inventory/UIBackpackPanel.h"

#include <algorithm>

#include "ui/inventory/UIBackpackFilterButton.h"
#include "ui/inventory/UIInventoryItemList.h"

namespace Brannok::UI {

UIBackpackPanel::UIBackpackPanel() : UIElement("BackpackPanel") {
    StretchToParent();
    _filterButtons = UIBackpackFilterButton::AddRow(*this, {0, -66});
    _items = &Add<UIInventoryItemList>("Items", Engine::Vec2{680, 100}, UIInventoryItemList::Form::Backpack);
    // The list fills the page under the filter row.
    _items->AnchorMin = {0.5f, 0};
    _items->AnchorMax = {0.5f, 1};
    // The height is relative to the stretched anchors. With centred pivots, -140 and the shift of
    // -65 leave 135 above and 5 below, clear of the filter row, which ends at 116.
    _items->Size = {680, -140};
    _items->AnchoredPosition = {0, -65};
}

void UIBackpackPanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _items->Init(gameManager, uiManager, nullptr);
    for (UIBackpackFilterButton* button : _filterButtons) {
        button->Init(uiManager, [this] { UpdateItems(); });
    }
    _initialized = true;
}

void UIBackpackPanel::OnShown() {
    // The page can be shown before Init has set up the list.
    if (_initialized) {
        UpdateItems();
    }
}

void UIBackpackPanel::UpdateItems() {
    _items->Fill([this](FilterType filter) {
        return std::any_of(_filterButtons.begin(), _filterButtons.end(),
                           [filter](const UIBackpackFilterButton* b) {
                               return b->FilterType() == filter && b->IsSelected();
                           });
    });
}

} // namespace Brannok::UI
