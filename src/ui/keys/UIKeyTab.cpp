/*
 * Draws one key counter: a frame in the rarity's colour, the key icon and a count that starts at
 * "0" and changes through Set.
 */
#include "ui/keys/UIKeyTab.h"

#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

// The node name uses the parameter because the base class is constructed before _rarityType is
// set.
UIKeyTab::UIKeyTab(RarityType rarityType)
    : Engine::Node("KeyTab_" + std::string(EnumName(rarityType))), _rarityType(rarityType) {
    Size = SIZE;
    auto& background = Add<Engine::Image>("Background");
    background.StretchToParent();
    background.SetSprite(UIArt::RoundedRect(static_cast<int>(SIZE.x), static_cast<int>(SIZE.y), 18,
                                            {0.13f, 0.14f, 0.19f, 0.92f}, {0.09f, 0.1f, 0.13f, 0.92f},
                                            UIArt::RarityColor(rarityType), 3));
    auto& icon = Add<Engine::Image>("Icon");
    icon.SetSprite(UIArt::KeyIcon(rarityType));
    icon.Size = {52, 52};
    icon.AnchoredPosition = {-SIZE.x / 2 + 32, 0};
    _countText = &UIBuilder::AddText(*this, "Count", "0", {24, 0}, {76, SIZE.y}, 30, UIArt::TEXT_LIGHT, true);
    _countText->SetWrap(false);
}

void UIKeyTab::Set(int count) {
    _countText->SetText(CountText(count));
}

// The limit caps only the top end: 999 stays "999", 1000 becomes "999+", and a negative count is
// printed as it is.
std::string UIKeyTab::CountText(int count) {
    return count >= SHORT_COUNT_LIMIT ? "999+" : std::to_string(count);
}

} // namespace Brannok::UI
