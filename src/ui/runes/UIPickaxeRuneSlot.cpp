/*
 * Handles one rune socket: a press opens the upgrade panel for the rune in it, or starts a choice
 * from the inventory when it is free. The chosen stack comes back through a callback to
 * OnRuneChosen, which asks the workshop to place it and then refreshes the socket directly or
 * through the placing animation. The socket keeps no copy of the rune: UpdateSlot reads it from
 * the workshop, so it has to be called after the placed runes change.
 */
#include "ui/runes/UIPickaxeRuneSlot.h"

#include <string>

#include "content/GameContent.h"
#include "content/RuneItemData.h"
#include "core/GameManager.h"
#include "economy/RuneWorkshop.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/inventory/UIInventorySelectionPanel.h"
#include "ui/panels/UIInfoPanel.h"
#include "ui/runes/PlaceRuneAnimation.h"
#include "ui/runes/UIRuneArt.h"
#include "ui/runes/UIRuneUpgradePanel.h"

namespace Brannok::UI {

UIPickaxeRuneSlot::UIPickaxeRuneSlot(int slotIndex)
    : Engine::Button("RuneSlot_" + std::to_string(slotIndex)), _slotIndex(slotIndex) {
    Size = {SIZE, SIZE};
    SetSprite(UIRuneArt::RuneSocket());
    _plus = &UIBuilder::AddText(*this, "Plus", "+", {0, 2}, {SIZE, SIZE}, 60, UIArt::GOLD, true);
    _icon = &Add<Engine::Image>("Icon");
    _icon->Size = {SIZE * 0.72f, SIZE * 0.72f};
    auto& badge =
        UIBuilder::AddBox(*this, "LevelBadge", {0, -SIZE / 2 + 4}, {72, 30}, {0.05f, 0.06f, 0.09f, 0.92f});
    _level = &UIBuilder::AddText(badge, "Level", "", {0, 1}, {72, 30}, 22, UIArt::TEXT_LIGHT, true);
    _level->SetWrap(false);
    _click = onClick.Subscribe([this] { OnSlotClick(); });
}

void UIPickaxeRuneSlot::Init(GameManager& gameManager, UIManager& uiManager, RuneWorkshop& workshop,
                             PlaceRuneAnimation* animation) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    _workshop = &workshop;
    _animation = animation;
    UpdateSlot();
}

void UIPickaxeRuneSlot::OnSlotClick() {
    // A press before Init does nothing, because the service pointers are still null.
    if (_gameManager == nullptr) {
        return;
    }
    _uiManager->ButtonClickSound();
    if (_workshop->PlacedRune(_slotIndex) != nullptr) {
        if (auto* upgrade = _uiManager->Panel<UIRuneUpgradePanel>()) {
            upgrade->Open(_slotIndex);
        }
        return;
    }
    if (auto* selection = _uiManager->Panel<UIInventorySelectionPanel>()) {
        // The callback captures this, so the socket must still exist when the player makes the
        // choice.
        selection->Open([this](const ItemState& stack) { OnRuneChosen(stack); },
                        std::vector<ItemType>{ItemType::Rune});
    }
}

void UIPickaxeRuneSlot::OnRuneChosen(const ItemState& stack) {
    // A stack whose item is not a rune is dropped before the workshop is asked; the data is also
    // needed later for the icon.
    const auto* rune = _gameManager->Content().FindItemAs<RuneItemData>(stack.Id);
    if (rune == nullptr) {
        return;
    }
    const RuneWorkshop::PlaceResult result = _workshop->Place(_slotIndex, stack);
    if (result == RuneWorkshop::PlaceResult::AlreadyPlaced) {
        _uiManager->InfoPanel().Open(THIS_RUNE_PLACED_KEY, "", CLOSE_KEY, {}, {});
        return;
    }
    if (result == RuneWorkshop::PlaceResult::NotPlaced) {
        return;
    }
    const bool broken = result == RuneWorkshop::PlaceResult::Broken;
    // Without an animation the socket is refreshed at once. Otherwise the refresh is handed over
    // as a callback, so that the animation decides when the result appears.
    if (_animation == nullptr) {
        UpdateSlot();
        return;
    }
    _animation->Show(_slotIndex, broken, UIArt::ItemIcon(*rune), [this] { UpdateSlot(); });
}

void UIPickaxeRuneSlot::UpdateSlot() {
    const RuneItemData* rune = _workshop != nullptr ? _workshop->PlacedRuneData(_slotIndex) : nullptr;
    _plus->SetActive(rune == nullptr);
    _icon->SetActive(rune != nullptr);
    // The parent is the badge box, so the box and its text are hidden together.
    _level->Parent()->SetActive(rune != nullptr);
    if (rune == nullptr) {
        return;
    }
    _icon->SetSprite(UIArt::ItemIcon(*rune));
    // The level is read without a null check: it relies on the workshop having a placed rune
    // whenever it returned data for the socket above.
    _level->SetText(Localization::Localization::Format(_uiManager->GetLocalization().Translate("Runes/level"),
                                                       _workshop->PlacedRune(_slotIndex)->Level.Value()));
}

} // namespace Brannok::UI
