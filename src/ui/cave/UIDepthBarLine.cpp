/*
 * Creates the parts of one tick once, in proportion to the height given, and afterwards only
 * recolours and toggles them, so the same nodes can stand for another depth at each Show call.
 */
#include "ui/cave/UIDepthBarLine.h"

#include <string>

#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

UIDepthBarLine::UIDepthBarLine(std::string name, float height) : Engine::Node(std::move(name)) {
    Size = {4, height};
    _line = &Add<Engine::Image>("Line");
    _line->Size = {4, height * 0.5f};
    _line->AnchoredPosition = {0, -height * 0.2f};
    _icon = &Add<Engine::Image>("Icon");
    _icon->SetSprite(UIArt::MoneyIcon());
    _icon->Size = {22, 22};
    _icon->AnchoredPosition = {0, height * 0.25f};
    _maxObj = &Add<Engine::Image>("Max");
    _maxObj->SetSprite(UIArt::Circle(16, UIArt::GOLD, {0.3f, 0.2f, 0.05f, 1}, 2));
    _maxObj->Size = {16, 16};
    _maxObj->AnchoredPosition = {0, height * 0.25f};
    _label = &Add<Engine::Text>("Label");
    _label->Size = {60, 26};
    _label->SetFontSize(24);
    _label->SetBold(true);
    _label->SetColor(UIArt::TEXT_MUTED);
    _label->AnchoredPosition = {0, height * 0.22f};
}

void UIDepthBarLine::Show(int value, Engine::Color color, bool prize, bool deepest) {
    _value = value;
    _line->SetColor(color);
    _icon->SetActive(prize);
    _maxObj->SetActive(deepest);
    // The label sits at 0.22 of the height and the icon and marker at 0.25, so it gives way to
    // either of them. Without them, 10 is labelled and 12 is not; -5 needs the sign check, as its
    // remainder is also 0.
    const bool labelled = !prize && !deepest && value >= 0 && value % 5 == 0;
    _label->SetActive(labelled);
    if (labelled) {
        _label->SetText(std::to_string(value));
    }
}

} // namespace Brannok::UI
