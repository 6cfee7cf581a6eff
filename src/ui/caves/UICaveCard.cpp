/*
 * Draws a card that narrows to an edge, swaps its sides and widens again. Initialize supplies the
 * game and the click handler, and Set then puts a cave on the front. OnClick changes _isOpened at
 * once, while the visible side follows half a flip later, when the sequence calls ShowSide. Update
 * times the open card and closes it through the same OnClick.
 */
#include "ui/caves/UICaveCard.h"

#include <string>

#include "content/CaveData.h"
#include "content/GameContent.h"
#include "content/ResourceItemData.h"
#include "core/CaveState.h"
#include "core/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/tween/Tween.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/caves/CaveTexts.h"
#include "ui/storage/UIResourceItemTab.h"

namespace Brannok::UI {

UICaveCard::UICaveCard() : UIElement("CaveCard") {
    Size = {200, 260};
    _button = &Add<Engine::Button>("Button");
    _button->StretchToParent();
    _button->SetSprite(UIArt::RoundedRect(200, 260, 18, {0.22f, 0.24f, 0.31f, 1}, {0.14f, 0.15f, 0.2f, 1},
                                          UIArt::PANEL_BORDER, 3));
    _front = &Add<Engine::Node>("Front");
    _front->StretchToParent();
    _icon = &_front->Add<Engine::Image>("Icon");
    _icon->Size = {150, 150};
    _icon->AnchoredPosition = {0, 30};
    _name = &UIBuilder::AddText(*_front, "Name", "", {0, -90}, {190, 60}, 24, UIArt::TEXT_LIGHT, true);
    _back = &Add<Engine::Node>("Back");
    _back->StretchToParent();
    for (int i = 0; i < SLOT_COUNT; ++i) {
        auto& slot = _back->Add<UIResourceItemTab>("Slot" + std::to_string(i), Engine::Vec2{88, 80});
        // Two columns by three rows: slot 0 sits at (-46, 84), slot 3 at (46, 0) and slot 5 at
        // (46, -84). The integer division i / 2 gives the row.
        slot.AnchoredPosition = {i % 2 == 0 ? -46.0f : 46.0f, 84.0f - 84.0f * static_cast<float>(i / 2)};
        _slots.push_back(&slot);
    }
    // The card is still closed here, so this only hides the back and needs no game manager.
    ShowSide();
}

void UICaveCard::Initialize(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    _click = _button->onClick.Subscribe([this] { OnClick(); });
}

// Needs Initialize first, as the cave is looked up through the game manager. The card goes to its
// front without a turn.
void UICaveCard::Set(const CaveState& caveState) {
    _caveId = caveState.Id;
    if (const CaveData* cave = _gameManager->Content().FindCave(_caveId)) {
        _icon->SetSprite(CaveTexts::Icon(*cave));
        _name->SetText(CaveTexts::Name(_uiManager->GetLocalization(), *cave));
    }
    _isOpened = false;
    ShowSide();
}

void UICaveCard::ShowSide() {
    _front->SetActive(!_isOpened);
    _back->SetActive(_isOpened);
    if (_isOpened) {
        // Filling at the moment the back appears makes the counts match the inventory of that
        // moment.
        FillBack();
    }
}

void UICaveCard::FillBack() {
    std::size_t used = 0;
    if (_gameManager != nullptr) {
        for (const ResourceItemState& stack : _gameManager->GameState().PlayerState.ResourceItems) {
            const ResourceItemData* item = _gameManager->Content().FindResourceItem(stack.Id);
            // Stacks that are unknown, belong to no cave or come from another cave are passed
            // over. The last test keeps the index within the slots when more stacks match than
            // fit.
            if (item == nullptr || item->CaveData == nullptr || item->CaveData->Id != _caveId ||
                used >= _slots.size()) {
                continue;
            }
            _slots[used]->SetResource(*_gameManager, stack.Id);
            _slots[used++]->SetActive(true);
        }
    }
    // Slots left over from a fuller earlier fill would otherwise stay visible.
    for (std::size_t i = used; i < _slots.size(); ++i) {
        _slots[i]->SetActive(false);
    }
}

Engine::Text& UICaveCard::SlotCount(int slot) const {
    return Slot(slot).CountText();
}

void UICaveCard::OnClick() {
    // The state must change before the flip, because ShowSide reads it at the halfway point. The
    // open time counts from the click, so 0.4 of the 2.5 seconds pass during the turn.
    _isOpened = !_isOpened;
    _time = 0;
    Flip();
}

void UICaveCard::Flip() {
    // Two sequences at once would both drive the horizontal scale.
    if (_flip) {
        _flip->Kill();
    }
    // Turning about the vertical axis: the card narrows to an edge, swaps sides, and widens again.
    auto sequence = Tween::NewSequence();
    sequence->Append(Tween::ScaleX(*this, 0.0f, HALF_FLIP_TIME));
    sequence->AppendCallback([this] { ShowSide(); });
    sequence->Append(Tween::ScaleX(*this, 1.0f, HALF_FLIP_TIME));
    _flip = sequence;
}

void UICaveCard::Update(float dt) {
    UIElement::Update(dt);
    if (!_isOpened) {
        return;
    }
    _time += dt;
    if (_time >= OPEN_TIME) {
        // This clears _isOpened, so the timeout fires once per opening.
        OnClick();
    }
}

void UICaveCard::OnShown() {
    if (_flip) {
        _flip->Kill();
    }
    // A flip stopped midway may have left the card narrowed.
    Scale = {1, 1};
    _isOpened = false;
    ShowSide();
}

} // namespace Brannok::UI
