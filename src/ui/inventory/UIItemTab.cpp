/*
 * Builds a row with a background, icon, count and name, then fills it from an inventory stack. The
 * constructor only makes empty children; SetItem looks the stack's id up in the game content and
 * writes the results into them. Init must run before SetItem, which uses both stored managers
 * without a null check.
 */
#include "ui/inventory/UIItemTab.h"

#include "content/GameContent.h"
#include "core/GameManager.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

UIItemTab::UIItemTab(std::string name) : Engine::Node(std::move(name)) {
    Size = TAB_SIZE;
    UIBuilder::AddBox(*this, "Background", {0, 0}, TAB_SIZE, UIArt::INSET);
    _icon = &Add<Engine::Image>("Icon");
    _icon->AnchoredPosition = {-240, 0};
    _icon->Size = {84, 84};
    _countText = &UIBuilder::AddText(*this, "CountText", "", {230, 0}, {120, 60}, 30, UIArt::GOLD, true);
    _countText->SetAlignment(Engine::TextAlign::Right);
    _nameText = &UIBuilder::AddText(*this, "NameText", "", {-20, 0}, {320, 80}, 28, UIArt::TEXT_LIGHT, true);
    _nameText->SetAlignment(Engine::TextAlign::Left);
}

void UIItemTab::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
}

void UIItemTab::SetItem(const ItemState& itemState) {
    // The lookup comes before the first write, so an id without a definition leaves the row's last
    // icon, count and name together, not a mix of two stacks.
    const ItemData* definition = _gameManager->Content().FindItem(itemState.Id);
    if (definition == nullptr) {
        return;
    }
    _icon->SetSprite(UIArt::ItemIcon(*definition));
    _countText->SetText(std::to_string(itemState.Count.Value()));
    _nameText->SetText(_uiManager->GetLocalization().Translate("Items/" + itemState.Id));
}

} // namespace Brannok::UI
