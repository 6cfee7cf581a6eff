/*
 * Builds both looks of the slot once, in the constructor, and afterwards only switches nodes on
 * and off, so the references the accessors hand out stay the same through each change of look.
 */
#include "ui/widgets/UILoadSlot.h"

#include "core/helpers/NumberToString.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

UILoadSlot::UILoadSlot(std::string name, float side) : Engine::Button(std::move(name)) {
    Size = {side, side};
    const int pixels = static_cast<int>(side);
    SetSprite(UIArt::RoundedRect(pixels, pixels, 22, UIArt::PANEL, UIArt::INSET, UIArt::GOLD, 4));
    _plus = &UIBuilder::AddText(*this, "Plus", "+", {0, 6}, {side - 30, side - 30}, side * 0.58f, UIArt::GOLD,
                                true);
    _icon = &Add<Engine::Image>("Icon");
    // The icon and the count's offset scale with the side: at 200 the icon is 136 wide and 16
    // above its anchor, the count 74 below.
    _icon->Size = {side * 0.68f, side * 0.68f};
    _icon->AnchoredPosition = {0, side * 0.08f};
    _countText = &UIBuilder::AddText(*this, "CountText", "", {0, -side * 0.37f}, {side - 10, 36}, 30,
                                     UIArt::TEXT_LIGHT, true);
    // The icon has no sprite and the count no number yet, so the slot starts in the look that
    // hides both.
    ShowEmpty();
}

void UILoadSlot::ShowEmpty() {
    _plus->SetActive(true);
    _icon->SetActive(false);
    _countText->SetActive(false);
}

void UILoadSlot::ShowLoaded(Engine::SpritePtr icon, int count) {
    _plus->SetActive(false);
    _icon->SetActive(true);
    _countText->SetActive(true);
    _icon->SetSprite(std::move(icon));
    _countText->SetText(Helpers::NumberToString::Convert(count));
}

} // namespace Brannok::UI
