/*
 * Draws a button whose colour and caption follow a sign-in flag passed in by the caller. Init has
 * to come before UpdateVisual, because both the caption's translation and the click sound go
 * through the UI manager that it stores.
 */
#include "ui/settings/UIGameServicesButton.h"

#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

UIGameServicesButton::UIGameServicesButton(Engine::Vec2 size) : Engine::Node("GameServicesButton") {
    Size = size;
    _button = &UIBuilder::AddButton(*this, "Button", "", {0, 0}, size, UIArt::BUTTON_BLUE);
    // Relies on AddButton naming its caption node "Text"; the result is used on the next line
    // without a check.
    _text = static_cast<Engine::Text*>(_button->Find("Text"));
    _text->SetFontSize(28);
}

void UIGameServicesButton::Init(GameManager&, UIManager& uiManager, std::function<void()> openLeaderboards) {
    _uiManager = &uiManager;
    // The lambda owns the moved callback, which must not be empty: calling an empty std::function
    // throws.
    _click = _button->onClick.Subscribe([this, open = std::move(openLeaderboards)] {
        _uiManager->ButtonClickSound();
        open();
    });
}

void UIGameServicesButton::UpdateVisual(bool signedIn) {
    if (_uiManager == nullptr) {
        return;
    }
    _button->SetSprite(UIArt::ButtonBackground(static_cast<int>(Size.x), static_cast<int>(Size.y),
                                               signedIn ? UIArt::BUTTON_BLUE : UIArt::BUTTON_GREY));
    _text->SetText(_uiManager->GetLocalization().Translate(signedIn ? "Settings/game_services_signed_in"
                                                                    : "Settings/game_services_signed_out"));
}

} // namespace Brannok::UI
