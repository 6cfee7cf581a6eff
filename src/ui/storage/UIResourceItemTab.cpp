/*
 * Draws a resource as an icon over a number and keeps that number equal to the player's stack.
 * SetResource picks the resource, then Update looks the stack up by id each frame. The text is
 * rewritten only when the count differs from the last one written.
 */
#include "ui/storage/UIResourceItemTab.h"

#include <algorithm>

#include "content/GameContent.h"
#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

UIResourceItemTab::UIResourceItemTab(std::string name, Engine::Vec2 size) : Engine::Node(std::move(name)) {
    Size = size;
    // The icon is a square fitting above the 28-point count: a 100 by 100 tab gives min(100, 72) =
    // 72.
    const float iconSize = std::min(size.x, size.y - 28);
    _icon = &Add<Engine::Image>("Icon");
    _icon->Size = {iconSize, iconSize};
    _icon->AnchoredPosition = {0, 14};
    _countText = &UIBuilder::AddText(*this, "Count", "", {0, -(size.y / 2) + 12}, {size.x, 28}, 24,
                                     UIArt::TEXT_LIGHT, true);
}

void UIResourceItemTab::SetResource(GameManager& gameManager, const std::string& resourceId) {
    _gameManager = &gameManager;
    _resourceId = resourceId;
    if (const ItemData* resource = gameManager.Content().FindResourceItem(resourceId)) {
        _icon->SetSprite(UIArt::ItemIcon(*resource));
    }
    // Forgets the written count, so ShowCount refreshes the text even if the new resource has the
    // old one's count.
    _shownCount = -1;
    ShowCount();
}

void UIResourceItemTab::Update(float dt) {
    Engine::Node::Update(dt);
    ShowCount();
}

void UIResourceItemTab::ShowCount() {
    if (_gameManager == nullptr) {
        return;
    }
    const auto& stacks = _gameManager->GameState().PlayerState.ResourceItems;
    const auto stack = std::find_if(stacks.begin(), stacks.end(),
                                    [this](const ResourceItemState& s) { return s.Id == _resourceId; });
    // A resource without a stack counts as 0.
    const int count = stack == stacks.end() ? 0 : stack->Count.Value();
    if (count != _shownCount) {
        _shownCount = count;
        _countText->SetText(Helpers::NumberToString::Convert(count));
    }
}

} // namespace Brannok::UI
