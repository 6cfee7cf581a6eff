/*
 * Links a press on the slot to the recycler: the selection panel reports a stack and a count,
 * Recycling takes them as the batch, and the slot redraws from Recycling's state instead of
 * keeping a copy. Init has to run before a press can do anything, because it makes the click
 * subscription.
 */
#include "ui/recycling/UIRecyclingSlot.h"

#include "content/ResourceItemData.h"
#include "core/RecyclingState.h"
#include "economy/Recycling.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/storage/UIResourceSelectionPanel.h"

namespace Brannok::UI {

UIRecyclingSlot::UIRecyclingSlot() : UILoadSlot("Slot", 190) {}

void UIRecyclingSlot::Init(UIManager& uiManager, Recycling& recycling, std::function<void()> onLoaded) {
    _uiManager = &uiManager;
    _recycling = &recycling;
    _onLoaded = std::move(onLoaded);
    _click = onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        if (auto* selection = _uiManager->Panel<UIResourceSelectionPanel>()) {
            selection->Open([this](const ResourceItemState& stack, int count,
                                   Engine::Vec2) { OnResourceItemTake(stack, count); },
                            true);
        }
    });
    Refresh();
}

void UIRecyclingSlot::OnResourceItemTake(const ResourceItemState& stack, int count) {
    _recycling->LoadBatch(stack.Id, count);
    if (auto* selection = _uiManager->Panel<UIResourceSelectionPanel>()) {
        selection->ClosePanel();
    }
    Refresh();
    // Runs last, so the listener finds the batch loaded and the slot already redrawn.
    if (_onLoaded) {
        _onLoaded();
    }
}

void UIRecyclingSlot::Refresh() {
    if (_recycling == nullptr) {
        return;
    }
    // An unloaded recycler and a loaded one without resource data both end as null, so both show
    // the plus sign.
    const ResourceItemData* resource = _recycling->IsLoaded() ? _recycling->LoadedResource() : nullptr;
    if (resource == nullptr) {
        ShowEmpty();
    } else {
        ShowLoaded(UIArt::ItemIcon(*resource), _recycling->State().ResourceItem.Count);
    }
}

} // namespace Brannok::UI
