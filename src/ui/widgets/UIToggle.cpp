/*
 * Keeps one boolean and makes the track colour and the handle position follow it. A click goes
 * through OnClick, which animates the handle, while Init and OnShown place it directly. Both paths
 * stop a running slide first, so two movements never compete for the handle.
 */
#include "ui/widgets/UIToggle.h"

#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/tween/Tween.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 TRACK_SIZE{110, 56};
constexpr float HANDLE_SIZE = 46;
// Distance of the handle's centre from the track's middle: (110 - 46) / 2 - 5 = 27, which leaves 5
// between the handle and the track's end on either side.
constexpr float HANDLE_TRAVEL = (TRACK_SIZE.x - HANDLE_SIZE) / 2 - 5;

} // namespace

UIToggle::UIToggle(std::string name, Engine::Vec2 size, std::string label) : Engine::Node(std::move(name)) {
    Size = size;
    _button = &Add<Engine::Button>("Button");
    _button->StretchToParent();
    // Fully transparent, so the button covers the whole row for clicks without being seen.
    _button->SetColor({0, 0, 0, 0});
    _background = &_button->Add<Engine::Image>("Background");
    _background->Size = TRACK_SIZE;
    _background->AnchorMin = _background->AnchorMax = {0, 0.5f};
    _background->AnchoredPosition = {TRACK_SIZE.x / 2 + 6, 0};
    _handle = &_background->Add<Engine::Image>("Handle");
    _handle->Size = {HANDLE_SIZE, HANDLE_SIZE};
    _handle->SetSprite(
        UIArt::Circle(static_cast<int>(HANDLE_SIZE), UIArt::TEXT_LIGHT, {0.2f, 0.22f, 0.28f, 1}, 2));
    // The label takes what the track leaves: in a row 500 wide it is 360 wide and centred 65 right
    // of the middle, so it runs from 135 to 495, clear of the track's end at 116.
    _label = &UIBuilder::AddText(*_button, "Label", std::move(label), {TRACK_SIZE.x / 2 + 10, 0},
                                 {size.x - TRACK_SIZE.x - 30, size.y}, 30, UIArt::TEXT_LIGHT, true);
    _label->SetAlignment(Engine::TextAlign::Left);
    _click = _button->onClick.Subscribe([this] { OnClick(); });
    ApplySprites();
    _handle->AnchoredPosition = HandlePosition(_value);
}

void UIToggle::Init(bool value, std::function<void()> onClick) {
    _value = value;
    _onClick = std::move(onClick);
    OnShown();
}

void UIToggle::OnClick() {
    _value = !_value;
    ApplySprites();
    if (_animation) {
        _animation->Kill();
    }
    _animation = Tween::AnchorMove(*_handle, HandlePosition(_value), _switchAnimationTime);
    // Called last, so a callback that reads Value() gets the new value; an empty callback is
    // allowed.
    if (_onClick) {
        _onClick();
    }
}

void UIToggle::SetLabel(std::string label) {
    _label->SetText(std::move(label));
}

void UIToggle::OnShown() {
    // A slide left running would go on moving the handle after it has been placed below.
    if (_animation) {
        _animation->Kill();
        _animation.reset();
    }
    ApplySprites();
    _handle->AnchoredPosition = HandlePosition(_value);
}

Engine::Vec2 UIToggle::HandlePosition(bool on) const {
    return {on ? HANDLE_TRAVEL : -HANDLE_TRAVEL, 0};
}

void UIToggle::ApplySprites() {
    const Engine::Color track = _value ? UIArt::BUTTON_GREEN : UIArt::BUTTON_GREY;
    _background->SetSprite(UIArt::RoundedRect(static_cast<int>(TRACK_SIZE.x), static_cast<int>(TRACK_SIZE.y),
                                              28, track, track, {0.08f, 0.09f, 0.12f, 1}, 3));
}

} // namespace Brannok::UI
