/*
 * A button for one resource stack that shows icon, count and name and passes presses on to its
 * owner. Init must come before SetResource, which uses the managers unchecked. The count is never
 * stored as truth: Count reads it from the player's state each time, and ShowCount compares it
 * with the last one shown.
 */
#include "ui/storage/UISelectResourceItemTab.h"

#include <algorithm>

#include "content/GameContent.h"
#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

UISelectResourceItemTab::UISelectResourceItemTab(std::string name) : Engine::Button(std::move(name)) {
    Size = TAB_SIZE;
    SetSprite(UIArt::RoundedRect(static_cast<int>(TAB_SIZE.x), static_cast<int>(TAB_SIZE.y), 14, UIArt::PANEL,
                                 UIArt::INSET, UIArt::PANEL_BORDER, 2));
    _icon = &Add<Engine::Image>("Icon");
    _icon->Size = {96, 96};
    _icon->AnchoredPosition = {0, 30};
    _countText = &UIBuilder::AddText(*this, "CountText", "", {0, -38}, {140, 34}, 28, UIArt::GOLD, true);
    _nameText = &UIBuilder::AddText(*this, "NameText", "", {0, -70}, {144, 30}, 24, UIArt::TEXT_LIGHT);
}

void UISelectResourceItemTab::Init(GameManager& gameManager, UIManager& uiManager,
                                   std::function<void(UISelectResourceItemTab&)> onPressed) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    _click = onClick.Subscribe([this, onPressed = std::move(onPressed)] {
        // Checked again at the press, because the stack may have emptied since the last frame's
        // refresh.
        if (Count() > 0 && onPressed) {
            onPressed(*this);
        }
    });
}

// Can be called again to reuse the tab for another resource; an unknown id leaves the previous
// icon in place.
void UISelectResourceItemTab::SetResource(const std::string& resourceId) {
    _resourceId = resourceId;
    if (const ItemData* resource = _gameManager->Content().FindResourceItem(resourceId)) {
        _icon->SetSprite(UIArt::ItemIcon(*resource));
    }
    _nameText->SetText(_uiManager->GetLocalization().Translate("Items/" + resourceId));
    // Count never returns less than 0, so -1 always forces the refresh below.
    _shownCount = -1;
    ShowCount();
}

int UISelectResourceItemTab::Count() const {
    if (_gameManager == nullptr) {
        return 0;
    }
    const auto& stacks = _gameManager->GameState().PlayerState.ResourceItems;
    const auto stack = std::find_if(stacks.begin(), stacks.end(),
                                    [this](const ResourceItemState& s) { return s.Id == _resourceId; });
    // A missing stack and a negative count both read as 0.
    return stack == stacks.end() ? 0 : std::max(0, stack->Count.Value());
}

void UISelectResourceItemTab::Update(float dt) {
    Engine::Button::Update(dt);
    ShowCount();
}

void UISelectResourceItemTab::ShowCount() {
    const int count = Count();
    if (count == _shownCount) {
        return;
    }
    _shownCount = count;
    _countText->SetText(Helpers::NumberToString::Convert(count));
    // Changes together with the text, so a stack that runs out disables its tab and one that
    // refills enables it again.
    SetInteractable(count > 0);
}

} // namespace Brannok::UI
