/*
 * Draws the bar as two stacked images, a dark background and a red fill, where the fill image
 * itself holds the amount, so Set and Amount need no separate field.
 */
#include "ui/cave/UIBlockHealthBar.h"

#include "platform/engine/Image.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

UIBlockHealthBar::UIBlockHealthBar(Engine::Vec2 size) : Engine::Node("BlockHealthBar") {
    Size = size;
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    auto& back = Add<Engine::Image>("Background");
    back.StretchToParent();
    back.SetSprite(UIArt::RoundedRect(w, h, h / 2, {0.05f, 0.05f, 0.07f, 1}, {0.12f, 0.12f, 0.15f, 1},
                                      UIArt::PANEL_BORDER, 2));
    _healthFill = &Add<Engine::Image>("HealthFill");
    _healthFill->StretchToParent();
    // On a stretched node the size is relative to the parent, so -6 leaves a 3 unit margin on each
    // side; a 300 by 30 bar gets a 294 by 24 fill sprite.
    _healthFill->Size = {-6, -6};
    _healthFill->SetSprite(
        UIArt::RoundedRect(w - 6, h - 6, (h - 6) / 2, {0.96f, 0.38f, 0.33f, 1}, {0.70f, 0.14f, 0.14f, 1}));
}

void UIBlockHealthBar::Set(float amount) {
    _healthFill->SetFillAmount(amount);
}

float UIBlockHealthBar::Amount() const {
    return _healthFill->FillAmount();
}

} // namespace Brannok::UI
