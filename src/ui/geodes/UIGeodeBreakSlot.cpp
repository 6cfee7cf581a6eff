/*
 * Passes the player's actions to the geode rules and then redraws from them, so the slot itself
 * remembers nothing about what is loaded. A press opens the inventory selection limited to geodes,
 * and the chosen stack comes back through OnItemTake.
 */
#include "ui/geodes/UIGeodeBreakSlot.h"

#include "content/GeodeItemData.h"
#include "core/ItemState.h"
#include "economy/GeodeBreaking.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/inventory/UIInventorySelectionPanel.h"

namespace Brannok::UI {

UIGeodeBreakSlot::UIGeodeBreakSlot() : UILoadSlot("Slot", 170) {}

void UIGeodeBreakSlot::Init(UIManager& uiManager, GeodeBreaking& geodes, std::function<void()> onChanged) {
    _uiManager = &uiManager;
    _geodes = &geodes;
    _onChanged = std::move(onChanged);
    _click = onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        if (auto* selection = _uiManager->Panel<UIInventorySelectionPanel>()) {
            selection->Open([this](const ItemState& stack) { OnItemTake(stack); },
                            std::vector<ItemType>{ItemType::Geode});
        }
    });
    Refresh();
}

void UIGeodeBreakSlot::OnItemTake(const ItemState& stack) {
    _geodes->LoadGeode(stack.Id);
    Refresh();
    // Called after Refresh, so the listener finds the slot already redrawn; the listener may be
    // empty.
    if (_onChanged) {
        _onChanged();
    }
}

void UIGeodeBreakSlot::MoveOneToActiveSlot() {
    _geodes->MoveOneToActiveSlot();
    Refresh();
}

void UIGeodeBreakSlot::Refresh() {
    // Before Init there are no rules to ask, and the slot keeps the look it was built with.
    if (_geodes == nullptr) {
        return;
    }
    const ItemState* stack = _geodes->LoadedStack();
    const GeodeItemData* geode = _geodes->LoadedGeode();
    if (stack == nullptr || geode == nullptr) {
        ShowEmpty();
    } else {
        ShowLoaded(UIArt::ItemIcon(*geode), stack->Count);
    }
}

} // namespace Brannok::UI
