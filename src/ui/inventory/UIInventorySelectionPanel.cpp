/*
 * Lets the player pick one stack and hands it to the caller's callback. Each public Open overload
 * stores a selection mode with its data and passes on to OpenWith, which keeps the callback,
 * resets the title, opens the panel and fills the list. Two tests work together during a fill: the
 * filter buttons decide which stacks are listed, and CanTake decides which of those are dimmed. A
 * pick comes back from a row through OnItemTake, which closes the panel before the callback runs.
 */
#include "ui/inventory/UIInventorySelectionPanel.h"

#include <algorithm>

#include "core/ItemState.h"
#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/inventory/UIBackpackFilterButton.h"
#include "ui/inventory/UIInventoryItemList.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 WINDOW_SIZE{700, 1000};

// An empty list contains nothing, so a selection opened with empty lists dims every row.
template <class T> bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

UIInventorySelectionPanel::UIInventorySelectionPanel() : UIPanelBase("InventorySelectionPanel") {
    Engine::Node& window = BuildWindow(WINDOW_SIZE);
    // What the picked item is for, above the filters.
    _title = &UIBuilder::AddText(window, "Title", "", {-40, -50}, {560, 56}, 36, UIArt::GOLD, true);
    _title->AnchorMin = _title->AnchorMax = {0.5f, 1};
    _filterButtons = UIBackpackFilterButton::AddRow(window, {0, -140});
    _closeButton =
        &UIBuilder::AddButton(window, "CloseButton", "\u2716", {0, 0}, {76, 76}, UIArt::BUTTON_RED);
    _closeButton->AnchorMin = _closeButton->AnchorMax = {1, 1};
    _closeButton->AnchoredPosition = {-52, -50};
    _items = &window.Add<UIInventoryItemList>("Items", Engine::Vec2{680, WINDOW_SIZE.y - 230},
                                              UIInventoryItemList::Form::Selection);
    _items->AnchoredPosition = {0, -105};
}

UIInventorySelectionPanel::~UIInventorySelectionPanel() = default;

void UIInventorySelectionPanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _uiManager = &uiManager;
    _items->Init(gameManager, uiManager, [this](const ItemState& stack) { OnItemTake(stack); });
    for (UIBackpackFilterButton* button : _filterButtons) {
        // Each change of a filter refills the whole list, which also scrolls it back to the top.
        button->Init(uiManager, [this] { UpdateItems(); });
    }
    // Closing this way does not run the callback, so the caller is not told that nothing was
    // picked.
    _wires.Add(_closeButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        Close();
    }));
}

void UIInventorySelectionPanel::Open(OnItemTakeCallback onItemTake, bool canUseItem) {
    _selectItemsType = SelectItemsType::CanUse;
    // The flag is matched exactly: false offers the items that cannot be used, not all items.
    _canUseItem = canUseItem;
    OpenWith(std::move(onItemTake));
}

void UIInventorySelectionPanel::Open(OnItemTakeCallback onItemTake, std::vector<std::string> itemIds) {
    // Only the data of the chosen mode is replaced. A list left from an earlier opening does no
    // harm, because CanTake reads just the lists that belong to the current mode.
    _selectItemsType = SelectItemsType::ById;
    _itemIds = std::move(itemIds);
    OpenWith(std::move(onItemTake));
}

void UIInventorySelectionPanel::Open(OnItemTakeCallback onItemTake, std::vector<ItemType> itemTypes) {
    _selectItemsType = SelectItemsType::ByType;
    _itemTypes = std::move(itemTypes);
    OpenWith(std::move(onItemTake));
}

void UIInventorySelectionPanel::Open(OnItemTakeCallback onItemTake, std::vector<ItemType> itemTypes,
                                     std::vector<std::string> itemIds) {
    _selectItemsType = SelectItemsType::ByTypeAndId;
    _itemTypes = std::move(itemTypes);
    _itemIds = std::move(itemIds);
    OpenWith(std::move(onItemTake));
}

void UIInventorySelectionPanel::SetTitle(const std::string& title) {
    _title->SetText(title);
}

// Shared end of the overloads; mode and data must be set before the call, since the fill at the
// end already asks CanTake.
void UIInventorySelectionPanel::OpenWith(OnItemTakeCallback onItemTake) {
    _onItemTake = std::move(onItemTake);
    if (_uiManager != nullptr) {
        // Every opening puts the default title back, so a caller that wants its own must call
        // SetTitle after Open.
        SetTitle(_uiManager->GetLocalization().Translate("Inventory/choose_item"));
    }
    Open();
    UpdateItems();
}

void UIInventorySelectionPanel::Open() {
    UIPanelBase::Open();
    FadeTo(1, SHOW_FADE_TIME);
}

void UIInventorySelectionPanel::Close() {
    UIPanelBase::Close();
    FadeTo(0, HIDE_FADE_TIME);
}

void UIInventorySelectionPanel::OnItemTake(const ItemState& itemState) {
    Close();
    // The callback may change the inventory, so it gets its own copy of the stack it was offered.
    const ItemState taken = itemState;
    if (_onItemTake) {
        _onItemTake(taken);
    }
}

// Judges by the definition alone, so all stacks of one item get the same answer.
bool UIInventorySelectionPanel::CanTake(const ItemData& definition) const {
    switch (_selectItemsType) {
    case SelectItemsType::CanUse:
        return definition.CanUse == _canUseItem;
    case SelectItemsType::ById:
        return Contains(_itemIds, definition.Id);
    case SelectItemsType::ByType:
        return Contains(_itemTypes, definition.ItemType);
    case SelectItemsType::ByTypeAndId:
        // One match is enough despite the mode's name: an item of a listed type passes even when
        // its id is not listed, and a listed id passes whatever its type.
        return Contains(_itemTypes, definition.ItemType) || Contains(_itemIds, definition.Id);
    }
    return false;
}

void UIInventorySelectionPanel::UpdateItems() {
    _items->Fill(
        [this](FilterType filter) {
            // A stack is listed when a selected button stands for its category. With no button
            // selected the list is empty.
            return std::any_of(_filterButtons.begin(), _filterButtons.end(),
                               [filter](const UIBackpackFilterButton* b) {
                                   return b->FilterType() == filter && b->IsSelected();
                               });
        },
        [this](const ItemData& definition) { return CanTake(definition); });
}

} // namespace Brannok::UI
