/*
 * Runs a toggle button that fades a row of quick slots in and out while the button itself shifts
 * and turns. The constructor builds the nodes, and Initialize must follow to give them text, a
 * click handler and game data. SwitchInstante puts the end state in place at once, while Switch
 * animates towards it; both work on _isOpen and the same three tween handles.
 */
#include "ui/cave/UIQuickSlotsTab.h"

#include <string>

#include "core/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/CanvasGroup.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "platform/tween/Tween.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/cave/UIQuickTabSlot.h"

namespace Brannok::UI {

UIQuickSlotsTab::UIQuickSlotsTab() : UIElement("QuickSlotsTab") {
    Size = {420, 100};
    _slotGroup = &Add<Engine::Node>("Slots");
    _slotGroup->StretchToParent();
    _canvasGroup = &_slotGroup->AddCanvasGroup();
    for (int i = 0; i < SLOT_COUNT; ++i) {
        auto& slot = _slotGroup->Add<UIQuickTabSlot>("Slot" + std::to_string(i));
        // Centres fall at -70, 32 and 134, which leaves 10 units between slots 92 wide.
        slot.AnchoredPosition = {-70.0f + 102.0f * static_cast<float>(i), 0};
        _slots.push_back(&slot);
    }
    _closedPosition = {-170, 0};
    _openedPosition = {-180, 0};
    _btn = &UIBuilder::AddButton(*this, "ToggleButton", ">", _closedPosition, {64, 92}, UIArt::BUTTON_BLUE);
    // The arrow alone does not say what it opens.
    // Left-aligned from the button's left edge, so a longer language runs into the room to its right
    // rather than off the screen.
    constexpr float captionWidth = 240;
    // The button is 64 wide, so its left edge is -170 - 32 = -202; the caption box then spans -202
    // to 38.
    const float buttonLeft = _closedPosition.x - 32;
    _caption = &UIBuilder::AddText(*this, "Caption", "", {buttonLeft + captionWidth / 2, 64},
                                   {captionWidth, 30}, 24, UIArt::TEXT_LIGHT, true);
    _caption->SetWrap(false);
    _caption->SetAlignment(Engine::TextAlign::Left);
}

void UIQuickSlotsTab::Initialize(GameManager& gameManager, UIManager& uiManager) {
    _caption->SetText(uiManager.GetLocalization().Translate("CaveScreen/quick_slots"));
    _click = _btn->onClick.Subscribe([this] { Switch(); });
    auto& saved = gameManager.GameState().PlayerState.QuickSlots;
    // This must come before the slots are initialized, since each one indexes the saved list by
    // its own number. The list only grows; a longer one keeps its extra entries.
    if (saved.size() < _slots.size()) {
        saved.resize(_slots.size());
    }
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        _slots[i]->Initialize(gameManager, uiManager, static_cast<int>(i));
    }
    SwitchInstante(false);
}

void UIQuickSlotsTab::SwitchInstante(bool open) {
    // A tween still running would go on overwriting the values set below.
    for (const Tween::TweenHandle& tween : {_move, _fade, _turn}) {
        if (tween) {
            tween->Kill();
        }
    }
    _isOpen = open;
    _btn->AnchoredPosition = open ? _openedPosition : _closedPosition;
    _btn->Rotation = open ? 180.0f : 0.0f;
    _canvasGroup->SetAlpha(open ? 1.0f : 0.0f);
    _canvasGroup->SetInteractable(open);
    _canvasGroup->SetBlocksInput(open);
}

void UIQuickSlotsTab::Switch() {
    _isOpen = !_isOpen;
    // Input follows the new state at once, so a closing row stops taking taps while it is still
    // fading.
    _canvasGroup->SetInteractable(_isOpen);
    _canvasGroup->SetBlocksInput(_isOpen);
    for (const Tween::TweenHandle& tween : {_move, _fade, _turn}) {
        if (tween) {
            tween->Kill();
        }
    }
    _move = Tween::AnchorMove(*_btn, _isOpen ? _openedPosition : _closedPosition, SWITCH_TIME);
    _turn = Tween::Rotate(*_btn, _isOpen ? 180.0f : 0.0f, SWITCH_TIME);
    _fade = Tween::Fade(*_slotGroup, _isOpen ? 1.0f : 0.0f, SWITCH_TIME);
}

} // namespace Brannok::UI
