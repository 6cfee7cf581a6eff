/*
 * Builds the box, icon and text of one cost, and keeps the text colour and the stored flag in step
 * by changing both in one setter.
 */
#include "ui/caves/UINeedItemTab.h"

#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

UINeedItemTab::UINeedItemTab(std::string name) : Engine::Node(std::move(name)) {
    Size = {150, 130};
    auto& box = Add<Engine::Image>("Box");
    box.StretchToParent();
    box.SetSprite(
        UIArt::RoundedRect(150, 130, 14, UIArt::INSET, {0.07f, 0.08f, 0.11f, 1}, UIArt::PANEL_BORDER, 2));
    _icon = &Add<Engine::Image>("Icon");
    _icon->Size = {72, 72};
    _icon->AnchoredPosition = {0, 18};
    _text = &Add<Engine::Text>("Text");
    _text->Size = {144, 34};
    _text->AnchoredPosition = {0, -44};
    _text->SetFontSize(24);
    _text->SetBold(true);
    // Comes last because it colours the text, which must already exist.
    SetIsNotEnough(false);
}

void UINeedItemTab::SetIsNotEnough(bool notEnough) {
    _notEnough = notEnough;
    _text->SetColor(notEnough ? WARNING_COLOR : DEFAULT_COLOR);
}

} // namespace Brannok::UI
