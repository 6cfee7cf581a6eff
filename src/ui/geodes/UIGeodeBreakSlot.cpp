#include "ui/geodes/UIGeodeBreakSlot.h"

#include "content/GeodeItemData.h"
#include "core/ItemState.h"
#include "core/helpers/NumberToString.h"
#include "economy/GeodeBreaking.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/inventory/UIInventorySelectionPanel.h"

namespace Brannok::UI {

UIGeodeBreakSlot::UIGeodeBreakSlot() : Engine::Button("Slot") {
    Size = {170, 170};
    SetSprite(UIArt::RoundedRect(170, 170, 22, UIArt::PANEL, UIArt::INSET, UIArt::GOLD, 4));
    _plus = &UIBuilder::AddText(*this, "Plus", "+", {0, 6}, {140, 140}, 100, UIArt::GOLD, true);
    _icon = &Add<Engine::Image>("Icon");
    _icon->Size = {118, 118};
    _icon->AnchoredPosition = {0, 14};
    _countText =
        &UIBuilder::AddText(*this, "CountText", "", {0, -62}, {160, 34}, 30, UIArt::TEXT_LIGHT, true);
}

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
    if (_onChanged) {
        _onChanged();
    }
}

void UIGeodeBreakSlot::MoveOneToActiveSlot() {
    _geodes->MoveOneToActiveSlot();
    Refresh();
}

void UIGeodeBreakSlot::Refresh() {
    if (_geodes == nullptr) {
        return;
    }
    const ItemState* stack = _geodes->LoadedStack();
    _plus->SetActive(stack == nullptr);
    _icon->SetActive(stack != nullptr);
    _countText->SetActive(stack != nullptr);
    if (stack == nullptr) {
        return;
    }
    if (const GeodeItemData* geode = _geodes->LoadedGeode()) {
        _icon->SetSprite(UIArt::ItemIcon(*geode));
    }
    _countText->SetText(Helpers::NumberToString::Convert(stack->Count));
}

} // namespace Brannok::UI
