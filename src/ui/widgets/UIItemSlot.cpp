/*
 * Builds a frame, an icon and a hidden count, sized from the slot, and fills the last two on Set.
 */
#include "ui/widgets/UIItemSlot.h"

#include "core/helpers/NumberToString.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

UIItemSlot::UIItemSlot(std::string name, Engine::Vec2 size) : Engine::Node(std::move(name)) {
    Size = size;
    auto& frame = Add<Engine::Image>("Frame");
    frame.StretchToParent();
    frame.SetSprite(UIArt::RoundedRect(static_cast<int>(size.x), static_cast<int>(size.y), 16, UIArt::INSET,
                                       UIArt::INSET, UIArt::PANEL_BORDER, 3));
    _icon = &Add<Engine::Image>("Icon");
    _icon->Size = size * 0.86f;
    _count = &Add<Engine::Text>("Count");
    // Anchor and pivot share the bottom right corner, so the negative x below moves the count
    // inwards.
    _count->AnchorMin = _count->AnchorMax = {1, 0};
    _count->Pivot = {1, 0};
    _count->AnchoredPosition = {-8, 4};
    _count->Size = {size.x - 12, size.y * 0.36f};
    // A slot 110 high gets a font size of 28.6.
    _count->SetFontSize(size.y * 0.26f);
    _count->SetBold(true);
    _count->SetAlignment(Engine::TextAlign::Right);
    _count->SetActive(false);
}

void UIItemSlot::Set(Engine::SpritePtr icon, int count) {
    _icon->SetSprite(std::move(icon));
    _icon->SetActive(true);
    // Zero or less hides the count, so a reused slot does not show its old number.
    _count->SetActive(count > 0);
    if (count > 0) {
        _count->SetText(Helpers::NumberToString::Convert(count));
    }
}

} // namespace Brannok::UI
