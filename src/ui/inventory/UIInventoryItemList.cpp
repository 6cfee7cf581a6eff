/*
 * Turns the player's stacks into a column of reusable rows. Fill walks the inventory, takes rows
 * from TabAt in order, hands each its stack, and lets ArrangeRows place them. A row that empties
 * itself calls back into ArrangeRows, which closes the gap without a refill. Init must run before
 * the first Fill, because rows are wired with the stored managers when they are made.
 */
#include "ui/inventory/UIInventoryItemList.h"

#include "content/GameContent.h"
#include "core/GameManager.h"
#include "ui/inventory/UIInventoryItemTab.h"

namespace Brannok::UI {

UIInventoryItemList::UIInventoryItemList(std::string name, Engine::Vec2 size, Form form)
    : Engine::ScrollView(std::move(name)), _form(form) {
    Size = size;
    // The content spans the view's width; its height follows the rows.
    Content().Size = {0, 0};
}

UIInventoryItemList::~UIInventoryItemList() = default;

void UIInventoryItemList::Init(GameManager& gameManager, UIManager& uiManager,
                               std::function<void(const ItemState&)> onItemTake) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    _onItemTake = std::move(onItemTake);
}

UIInventoryItemTab& UIInventoryItemList::TabAt(std::size_t index) {
    while (_tabs.size() <= index) {
        auto& tab = Content().Add<UIInventoryItemTab>("ItemTab" + std::to_string(_tabs.size()));
        // Anchor and pivot both sit at the top centre, so a row's y position is the offset of its
        // top edge from the top of the content.
        tab.AnchorMin = tab.AnchorMax = {0.5f, 1.0f};
        tab.Pivot = {0.5f, 1.0f};
        // The callback is copied into the row here, so only rows made after Init carry it.
        tab.Init(*_gameManager, *_uiManager, _form == Form::Selection ? _onItemTake : nullptr);
        tab.SetOnEmptied([this] { ArrangeRows(); });
        tab.SetFade(false);
        tab.SetActive(false);
        _tabs.push_back(&tab);
    }
    return *_tabs[index];
}

void UIInventoryItemList::Fill(const std::function<bool(FilterType)>& isShown,
                               const std::function<bool(const ItemData&)>& canTake) {
    for (UIInventoryItemTab* tab : _tabs) {
        tab->SetActive(false);
    }
    std::size_t used = 0;
    for (const ItemState& stack : _gameManager->GameState().PlayerState.Items) {
        const ItemData* definition = _gameManager->Content().FindItem(stack.Id);
        if (definition == nullptr || !isShown(definition->FilterType)) {
            continue;
        }
        // The row index advances only for listed stacks: if the second of three is filtered out,
        // the first and third take rows 0 and 1.
        UIInventoryItemTab& tab = TabAt(used++);
        tab.SetActive(true);
        if (_form == Form::Backpack) {
            tab.SetItem(stack);
        } else {
            tab.SetSelectionItem(stack);
            tab.SetFade(canTake && !canTake(*definition));
        }
    }
    ArrangeRows();
    SetVerticalNormalizedPosition(1);
}

void UIInventoryItemList::ArrangeRows() {
    float y = 0;
    for (UIInventoryItemTab* tab : _tabs) {
        if (tab->ActiveSelf()) {
            tab->AnchoredPosition = {0, y};
            // With rows 124 high and a spacing of 12, three rows start at 0, -136 and -272, and
            // the content becomes 408 high, counting the space after the last row.
            y -= UIInventoryItemTab::TAB_SIZE.y + ROW_SPACING;
        }
    }
    Content().Size.y = -y;
}

std::vector<UIInventoryItemTab*> UIInventoryItemList::ShownTabs() const {
    std::vector<UIInventoryItemTab*> shown;
    for (UIInventoryItemTab* tab : _tabs) {
        if (tab->ActiveSelf()) {
            shown.push_back(tab);
        }
    }
    return shown;
}

} // namespace Brannok::UI
