/*
 * Gives a grey button a caption looked up from a stored term and a click that runs the action its
 * creator passed in.
 */
#include "ui/cave/UICaveServiceButton.h"

#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

UICaveServiceButton::UICaveServiceButton(std::string name, std::string labelTerm,
                                         Localization::Localization& localization, std::function<void()> open)
    : Engine::Button(std::move(name)), _labelTerm(std::move(labelTerm)), _localization(localization) {
    _click = onClick.Subscribe(std::move(open));
    Size = SIZE;
    SetSprite(
        UIArt::ButtonBackground(static_cast<int>(SIZE.x), static_cast<int>(SIZE.y), UIArt::BUTTON_GREY));
    Engine::Text& text =
        UIBuilder::AddText(*this, "Text", "", {0, 2}, {SIZE.x - 12, SIZE.y - 8}, 24, UIArt::TEXT_LIGHT, true);
    text.SetWrap(false);
}

void UICaveServiceButton::OnShown() {
    Engine::Button::OnShown();
    // Listens only between OnShown and OnHidden, so a language change while the button is hidden
    // goes unnoticed; the ShowLabel call that follows makes up for it by translating the term
    // afresh at each showing.
    _languageChanged = _localization.onLanguageChanged.Subscribe([this] { ShowLabel(); });
    ShowLabel();
}

void UICaveServiceButton::OnHidden() {
    Engine::Button::OnHidden();
    _languageChanged.Reset();
}

void UICaveServiceButton::ShowLabel() {
    // Finds the child by the name given in the constructor, so the two strings must stay equal.
    static_cast<Engine::Text*>(Find("Text"))->SetText(_localization.Translate(_labelTerm));
}

} // namespace Brannok::UI
