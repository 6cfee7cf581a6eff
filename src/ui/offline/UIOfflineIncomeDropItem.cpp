/*
 * Builds a square slot with an icon above a count and keeps pointers to both, so Set can refill
 * the same item for another resource.
 */
#include "ui/offline/UIOfflineIncomeDropItem.h"

#include <string>

#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

UIOfflineIncomeDropItem::UIOfflineIncomeDropItem() : Engine::Node("DropItem") {
    Size = {SIZE, SIZE};
    UIBuilder::AddBox(*this, "Slot", {0, 0}, {SIZE, SIZE}, UIArt::INSET);
    _icon = &Add<Engine::Image>("Icon");
    _icon->AnchoredPosition = {0, 12};
    _icon->Size = {70, 70};
    _countText =
        &UIBuilder::AddText(*this, "Count", "", {0, -38}, {SIZE - 6, 32}, 26, UIArt::TEXT_LIGHT, true);
    // Keeps a long number on one line, as the box is 32 units high for a 26-unit font.
    _countText->SetWrap(false);
}

void UIOfflineIncomeDropItem::Set(Engine::SpritePtr icon, int count) {
    _icon->SetSprite(std::move(icon));
    _countText->SetText(std::to_string(count));
}

} // namespace Brannok::UI
