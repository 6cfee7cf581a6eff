/*
 * Flips the recycler's output on a press and slides the knob to match. The knob's place is derived
 * from the recycler's stored type, so the switch keeps no state of its own that could disagree.
 */
#include "ui/recycling/UIRecycleTypeSwitch.h"

#include "core/RecyclingState.h"
#include "economy/Recycling.h"
#include "platform/engine/Image.h"
#include "platform/tween/Tween.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

UIRecycleTypeSwitch::UIRecycleTypeSwitch() : Engine::Button("TypeSwitch") {
    Size = {150, 70};
    SetSprite(UIArt::RoundedRect(150, 70, 35, UIArt::INSET, UIArt::PANEL, UIArt::PANEL_BORDER, 3));
    _knob = &Add<Engine::Image>("Knob");
    _knob->Size = {62, 58};
    _knob->SetSprite(UIArt::Circle(62, UIArt::GOLD, {0.78f, 0.55f, 0.12f, 1}, 3));
}

void UIRecycleTypeSwitch::Init(UIManager& uiManager, Recycling& recycling) {
    _uiManager = &uiManager;
    _recycling = &recycling;
    PlaceKnob();
    _click = onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        // The type must change before KnobPosition is read, or the knob would slide to the old
        // side. A slide still running is killed first so that two don't move the knob at once.
        _recycling->SwitchType();
        if (_move) {
            _move->Kill();
        }
        _move = Tween::AnchorMove(*_knob, KnobPosition(), MOVE_TIME);
    });
}

void UIRecycleTypeSwitch::PlaceKnob() {
    if (_recycling != nullptr) {
        _knob->AnchoredPosition = KnobPosition();
    }
}

Engine::Vec2 UIRecycleTypeSwitch::KnobPosition() const {
    // Any type other than minerals puts the knob on the left, at -40.
    return _recycling->State().RecycleType == Recycling::MINERALS_TYPE ? _secondPos : _firstPos;
}

} // namespace Brannok::UI
