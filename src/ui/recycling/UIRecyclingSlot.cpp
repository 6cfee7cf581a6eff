#include "ui/recycling/UIRecyclingSlot.h"

#include "content/ResourceItemData.h"
#include "core/RecyclingState.h"
#include "core/helpers/NumberToString.h"
#include "economy/Recycling.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/storage/UIResourceSelectionPanel.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 SLOT_SIZE{190, 190};

} // namespace

UIRecyclingSlot::UIRecyclingSlot() : Engine::Button("Slot") {
    Size = SLOT_SIZE;
    SetSprite(UIArt::RoundedRect(190, 190, 22, UIArt::PANEL, UIArt::INSET, UIArt::GOLD, 4));
    _plus = &UIBuilder::AddText(*this, "Plus", "+", {0, 6}, {150, 150}, 110, UIArt::GOLD, true);
    _icon = &Add<Engine::Image>("Icon");
    _icon->Size = {130, 130};
    _icon->AnchoredPosition = {0, 16};
    _countText =
        &UIBuilder::AddText(*this, "CountText", "", {0, -70}, {180, 36}, 30, UIArt::TEXT_LIGHT, true);
}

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
    if (_onLoaded) {
        _onLoaded();
    }
}

void UIRecyclingSlot::Refresh() {
    if (_recycling == nullptr) {
        return;
    }
    const ResourceItemData* resource = _recycling->IsLoaded() ? _recycling->LoadedResource() : nullptr;
    _plus->SetActive(resource == nullptr);
    _icon->SetActive(resource != nullptr);
    _countText->SetActive(resource != nullptr);
    if (resource == nullptr) {
        _shownCount = -1;
        return;
    }
    _icon->SetSprite(UIArt::ItemIcon(*resource));
    const int count = _recycling->State().ResourceItem.Count;
    if (count != _shownCount) {
        _shownCount = count;
        _countText->SetText(Helpers::NumberToString::Convert(count));
    }
}

} // namespace Brannok::UI
