/*
 * Holds an on/off value and draws it as a coloured track with a handle at one end. Init places the
 * handle at once, while a click animates it; both stop a running slide first, so that no older
 * tween goes on moving the handle.
 */
#include "ui/settings/UIToggle.h"

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/tween/Tween.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

namespace {

constexpr float HANDLE = 48;
// (120 - 48) / 2 - 6 = 30, so the handle's centre rests at -30 or 30 and its edge stays 6 short of
// the track's end.
constexpr float HANDLE_X = (UIToggle::SIZE.x - HANDLE) / 2 - 6;

} // namespace

UIToggle::UIToggle(std::string name) : Engine::Node(std::move(name)) {
    Size = SIZE;
    _button = &Add<Engine::Button>("Track");
    _button->StretchToParent();
    _handle = &_button->Add<Engine::Image>("Handle");
    _handle->Size = {HANDLE, HANDLE};
    _handle->SetSprite(UIArt::Circle(static_cast<int>(HANDLE), UIArt::TEXT_LIGHT, UIArt::PANEL_BORDER));
    _click = _button->onClick.Subscribe([this] { OnClick(); });
    ShowValue();
}

void UIToggle::Init(bool value, std::function<void()> onClick) {
    _value = value;
    _onClick = std::move(onClick);
    if (_slide) {
        _slide->Kill();
    }
    ShowValue();
    _handle->AnchoredPosition.x = _value ? HANDLE_X : -HANDLE_X;
}

void UIToggle::ShowValue() {
    const Engine::Color track = _value ? UIArt::BUTTON_GREEN : UIArt::BUTTON_GREY;
    // A corner radius of half the height makes the ends semicircles.
    _button->SetSprite(UIArt::RoundedRect(static_cast<int>(SIZE.x), static_cast<int>(SIZE.y),
                                          static_cast<int>(SIZE.y / 2), track, track, UIArt::PANEL_BORDER,
                                          2));
}

void UIToggle::OnClick() {
    _value = !_value;
    ShowValue();
    if (_slide) {
        _slide->Kill();
    }
    // The slide starts from wherever the handle is now, so a click in the middle of a slide turns
    // it back without a jump.
    _slide = Tween::To([this] { return _handle->AnchoredPosition.x; },
                       [this](float x) { _handle->AnchoredPosition.x = x; }, _value ? HANDLE_X : -HANDLE_X,
                       _switchAnimationTime)
                 ->SetEase(Tween::Ease::Linear);
    _slide->SetLink(*_handle);
    if (_onClick) {
        // Runs after the value has flipped, so the callback reads the new one from Value().
        _onClick();
    }
}

} // namespace Brannok::UI
