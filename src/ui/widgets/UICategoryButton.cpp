/*
 * Keeps a pair of sprites and a pair of heights for the button and its icon, and switches between
 * them. Select and Deselect both go through Show, which swaps the sprites at once and tweens the
 * heights. A click only plays the sound and calls the handler; it does not change the selection,
 * so the handler has to call Select or Deselect.
 */
#include "ui/widgets/UICategoryButton.h"

#include "platform/engine/Text.h"
#include "platform/tween/Tween.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

UICategoryButton::UICategoryButton(std::string name, const std::string& label, Engine::SpritePtr icon)
    : Engine::Button(std::move(name)) {
    Size = {160, 120};
    _normalFace = UIArt::ButtonBackground(160, 120, UIArt::BUTTON_GREY);
    _activeFace = UIArt::ButtonBackground(160, 120, UIArt::BUTTON_BLUE);
    _normalIcon = _activeIcon = icon;
    SetSprite(_normalFace);
    _icon = &Add<Engine::Image>("Icon");
    _icon->Size = {64, 64};
    // The icon rests 10 above its stored height, here 6 + 10 = 16; Show adds the same 10.
    _icon->AnchoredPosition = {0, _iconNormalY + 10};
    _icon->SetSprite(std::move(icon));
    _label = &Add<Engine::Text>("Text");
    _label->AnchoredPosition = {0, -36};
    _label->Size = {150, 36};
    _label->SetFontSize(24);
    _label->SetBold(true);
    _label->SetWrap(false);
    _label->SetText(label);
}

void UICategoryButton::SetLabel(const std::string& label) {
    _label->SetText(label);
}

void UICategoryButton::Init(UIManager& uiManager, std::function<void(UICategoryButton&)> onSelect) {
    // The handler keeps a reference to the UI manager, which must outlive the subscription.
    _click = onClick.Subscribe([this, &uiManager, onSelect = std::move(onSelect)] {
        uiManager.ButtonClickSound();
        if (onSelect) {
            onSelect(*this);
        }
    });
}

void UICategoryButton::Select() {
    Show(true);
}

void UICategoryButton::Deselect() {
    Show(false);
}

void UICategoryButton::SetIcons(Engine::SpritePtr normal, Engine::SpritePtr active) {
    _normalIcon = std::move(normal);
    _activeIcon = std::move(active);
    _icon->SetSprite(_selected ? _activeIcon : _normalIcon);
}

void UICategoryButton::SetFaces(Engine::SpritePtr normal, Engine::SpritePtr active) {
    _normalFace = std::move(normal);
    _activeFace = std::move(active);
    SetSprite(_selected ? _activeFace : _normalFace);
}

// Only stores the heights; nothing moves until the next Select or Deselect.
void UICategoryButton::SetHeights(float buttonNormal, float buttonActive, float iconNormal,
                                  float iconActive) {
    _buttonNormalY = buttonNormal;
    _buttonActiveY = buttonActive;
    _iconNormalY = iconNormal;
    _iconActiveY = iconActive;
}

void UICategoryButton::Show(bool active) {
    _selected = active;
    _icon->SetSprite(active ? _activeIcon : _normalIcon);
    SetSprite(active ? _activeFace : _normalFace);
    Tween::AnchorMoveY(*this, active ? _buttonActiveY : _buttonNormalY, _animationTime)
        ->SetEase(Tween::Ease::Linear);
    // The icon is a child, so its slide adds to the button's: by default 8 + 6 = 14 in all.
    Tween::AnchorMoveY(*_icon, (active ? _iconActiveY : _iconNormalY) + 10, _animationTime)
        ->SetEase(Tween::Ease::Linear);
}

} // namespace Brannok::UI
