/*
 * Shows one saved quick-slot entry as an icon with a count, and turns a tap into using the item or
 * choosing one. The string in PlayerState.QuickSlots is the lasting record, while _itemId holds
 * the id on display. Changes by the player write Saved first and then call Set, which looks up the
 * stack and lets UpdateVisual pick the filled or empty look. Initialize must run before taps or
 * lookups, as they go through _gameManager.
 */
#include "ui/cave/UIQuickTabSlot.h"

#include <algorithm>

#include "content/GameContent.h"
#include "core/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/inventory/UIInventorySelectionPanel.h"

namespace Brannok::UI {

UIQuickTabSlot::UIQuickTabSlot(std::string name) : Engine::Node(std::move(name)) {
    Size = {92, 92};
    _btn = &Add<Engine::Button>("Button");
    _btn->StretchToParent();
    _btn->SetSprite(
        UIArt::RoundedRect(92, 92, 16, UIArt::INSET, {0.06f, 0.07f, 0.1f, 1}, UIArt::PANEL_BORDER, 2));
    _icon = &Add<Engine::Image>("Icon");
    _icon->Size = {70, 70};
    _plus = &UIBuilder::AddText(*this, "Plus", "+", {0, 0}, {80, 80}, 56, UIArt::TEXT_MUTED, true);
    _count = &UIBuilder::AddText(*this, "Count", "", {16, -28}, {60, 30}, 24, UIArt::TEXT_LIGHT, true);
    _deleteButton =
        &UIBuilder::AddButton(*this, "DeleteButton", "\u2716", {38, 38}, {44, 44}, UIArt::BUTTON_RED);
}

void UIQuickTabSlot::Initialize(GameManager& gameManager, UIManager& uiManager, int slotIndex) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    _slotIndex = slotIndex;
    _subscriptions.Add(_btn->onClick.Subscribe([this] { OnClick(); }));
    _subscriptions.Add(_deleteButton->onClick.Subscribe([this] { DeleteItem(); }));
    Set(Saved());
}

// Returns a reference into the game state, so assigning to it changes the saved slot. The list
// must already be longer than _slotIndex.
std::string& UIQuickTabSlot::Saved() const {
    return _gameManager->GameState().PlayerState.QuickSlots[static_cast<std::size_t>(_slotIndex)];
}

// The result points into the inventory list, so look it up again after anything that may change
// that list.
const ItemState* UIQuickTabSlot::Stack() const {
    if (_itemId.empty()) {
        return nullptr;
    }
    for (const ItemState& stack : _gameManager->GameState().PlayerState.Items) {
        if (stack.Id == _itemId) {
            return &stack;
        }
    }
    return nullptr;
}

void UIQuickTabSlot::Set(const std::string& itemId) {
    _itemId = itemId;
    const ItemState* stack = Stack();
    if (stack != nullptr && stack->Count > 0) {
        if (const ItemData* item = _gameManager->Content().FindItem(itemId)) {
            _icon->SetSprite(UIArt::ItemIcon(*item));
        }
    }
    UpdateVisual();
}

void UIQuickTabSlot::UpdateVisual() {
    const ItemState* stack = Stack();
    const bool filled = stack != nullptr && stack->Count > 0;
    _count->SetActive(filled);
    _deleteButton->SetActive(filled);
    _icon->SetActive(filled);
    _plus->SetActive(!filled);
    if (filled) {
        _count->SetText(std::to_string(static_cast<int>(stack->Count)));
    } else {
        // Only the shown id is dropped. The saved entry stays, so the item can reappear on a later
        // OnShown once it is back in stock.
        _itemId.clear();
    }
}

void UIQuickTabSlot::OnClick() {
    const ItemState* stack = Stack();
    if (stack != nullptr && stack->Count > 0) {
        // Using the item may change the inventory list and leave the pointer dangling, so a copy
        // is passed and the stack is looked up again afterwards.
        const ItemState used = *stack;
        _gameManager->UseItem(used);
        const ItemState* left = Stack();
        if (left != nullptr && left->Count > 0) {
            _count->SetText(std::to_string(static_cast<int>(left->Count)));
        } else {
            // The last unit is gone, so the saved entry is freed too and the next tap opens the
            // choice.
            Saved().clear();
            Set("");
        }
        return;
    }
    if (auto* selection = _uiManager->Panel<UIInventorySelectionPanel>()) {
        selection->Open([this](const ItemState& taken) { OnTakeItem(taken); }, true);
        selection->SetTitle(_uiManager->GetLocalization().Translate("CaveScreen/quick_slot_title"));
    }
}

void UIQuickTabSlot::OnTakeItem(const ItemState& itemState) {
    const auto& slots = _gameManager->GameState().PlayerState.QuickSlots;
    // An item may sit in one slot only; picking it a second time changes nothing.
    if (std::find(slots.begin(), slots.end(), itemState.Id) != slots.end()) {
        return;
    }
    Saved() = itemState.Id;
    Set(itemState.Id);
}

void UIQuickTabSlot::DeleteItem() {
    Saved().clear();
    Set("");
}

void UIQuickTabSlot::OnShown() {
    // The node can be shown before Initialize has supplied the game.
    if (_gameManager != nullptr) {
        Set(Saved());
    }
}

} // namespace Brannok::UI
