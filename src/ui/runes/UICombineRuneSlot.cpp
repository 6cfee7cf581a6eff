/*
 * Shows one chosen rune stack as an icon with its chance, or a plus sign when there is none. Set
 * changes the stored stack and the visibility of the three children together, so they stay in
 * step. Init has to run before a stack can be set, since the item is looked up through the game
 * manager.
 */
#include "ui/runes/UICombineRuneSlot.h"

#include <string>

#include "content/GameContent.h"
#include "core/GameManager.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/runes/UIRuneArt.h"

namespace Brannok::UI {

UICombineRuneSlot::UICombineRuneSlot(int index) : Engine::Button("CombineSlot_" + std::to_string(index)) {
    Size = {SIZE, SIZE};
    SetSprite(UIRuneArt::RuneSlot());
    _icon = &Add<Engine::Image>("Icon");
    _icon->Size = {SIZE - 40, SIZE - 40};
    _icon->AnchoredPosition = {0, 10};
    _plus = &UIBuilder::AddText(*this, "Plus", "+", {0, 3}, {SIZE, SIZE}, 72, UIArt::GOLD, true);
    _percentText = &UIBuilder::AddText(*this, "Percentage", "", {0, -SIZE / 2 + 20}, {SIZE - 12, 32}, 26,
                                       UIArt::TEXT_LIGHT, true);
    // Starts in the empty state; the game manager is still null here, which Set allows for.
    Set(std::nullopt);
}

void UICombineRuneSlot::Init(GameManager& gameManager, std::function<void(UICombineRuneSlot&)> onClick) {
    _gameManager = &gameManager;
    // The parameter shadows the button's event of the same name, hence this->.
    _click = this->onClick.Subscribe([this, onClick = std::move(onClick)] { onClick(*this); });
}

void UICombineRuneSlot::Set(std::optional<ItemState> stack) {
    const ItemData* rune =
        stack && _gameManager != nullptr ? _gameManager->Content().FindItem(stack->Id) : nullptr;
    // An id the content does not know empties the slot, so a stored stack has an icon to show.
    _stack = rune != nullptr ? std::move(stack) : std::nullopt;
    _plus->SetActive(rune == nullptr);
    _icon->SetActive(rune != nullptr);
    _percentText->SetActive(rune != nullptr);
    if (rune != nullptr) {
        _icon->SetSprite(UIArt::ItemIcon(*rune));
        _percentText->SetText(_stack->CustomValue);
    }
}

} // namespace Brannok::UI
