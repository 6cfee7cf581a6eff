/*
 * Lists the inventory stacks that pass the category filters and carries a sale from a row's button
 * to the selling rules. A press leads to OfferItem, which remembers the stack by id and custom
 * value, then to Sell, directly or through the count panel, and on to SellPending, directly or
 * through the question. _hasPending ties these steps together: the offer sets it, a sale, a
 * refusal or showing the page again clears it, and Sell and SellPending do nothing without it.
 */
#include "ui/shop/UISellItemsPanel.h"

#include <algorithm>

#include "content/GameContent.h"
#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "economy/Selling.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/comfort/ConfirmationSettings.h"
#include "ui/inventory/UIBackpackFilterButton.h"
#include "ui/panels/UIInfoPanel.h"
#include "ui/shop/UISellItemTab.h"
#include "ui/widgets/ShownNodes.h"

namespace Brannok::UI {

namespace {

// Row height plus a gap: 124 + 12 = 136, so rows start at 0, -136, -272 and so on.
constexpr float ROW_PITCH = UISellItemTab::TAB_SIZE.y + 12;

} // namespace

UISellItemsPanel::UISellItemsPanel(Selling& selling) : UIElement("SellItemsPanel"), _selling(selling) {
    StretchToParent();
    _filterButtons = UIBackpackFilterButton::AddRow(*this, {0, -50});
    _list = &Add<Engine::ScrollView>("Items");
    _list->AnchorMin = {0.5f, 0};
    _list->AnchorMax = {0.5f, 1};
    _list->Size = {UISellItemTab::TAB_SIZE.x, -120};
    _list->AnchoredPosition = {0, -60};
    _noItemsText = &UIBuilder::AddText(*this, "NoItemsText", "", {0, 0}, {600, 120}, 28, UIArt::TEXT_MUTED);
}

UISellItemsPanel::~UISellItemsPanel() = default;

void UISellItemsPanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    _noItemsText->SetText(uiManager.GetLocalization().Translate("Shop/no_items"));
    for (UIBackpackFilterButton* button : _filterButtons) {
        button->Init(uiManager, [this] { UpdateItems(); });
    }
}

void UISellItemsPanel::OnShown() {
    // The page may be shown before Init has run; there is no inventory to list then.
    if (_gameManager == nullptr) {
        return;
    }
    // A count or an answer that arrives late from an earlier visit then finds nothing pending and
    // sells nothing.
    _hasPending = false;
    UpdateItems();
}

void UISellItemsPanel::UpdateItems() {
    // Rows are reused, so all are hidden first; otherwise a shorter list would keep stale rows at
    // its end.
    for (UISellItemTab* tab : _tabs) {
        tab->SetActive(false);
    }
    std::size_t shown = 0;
    const auto& items = _gameManager->GameState().PlayerState.Items;
    for (const ItemState& stack : items) {
        const ItemData* item = _gameManager->Content().FindItem(stack.Id);
        // A stack is listed when a selected button has its item's category. With no button
        // selected nothing is listed, and unknown items are skipped.
        const bool listed =
            item != nullptr && std::any_of(_filterButtons.begin(), _filterButtons.end(),
                                           [item](const UIBackpackFilterButton* b) {
                                               return b->FilterType() == item->FilterType && b->IsSelected();
                                           });
        if (!listed) {
            continue;
        }
        // The index advances only for listed stacks, which leaves no gaps: if stacks 0 and 2 pass,
        // they take rows 0 and 1.
        UISellItemTab& tab = TabAt(shown++);
        tab.SetActive(true);
        tab.SetItem(stack);
    }
    _list->Content().Size.y = static_cast<float>(shown) * ROW_PITCH;
    _list->SetVerticalNormalizedPosition(1);
    // Depends on the inventory and not on the filters: when the filters hide every stack, the list
    // is blank without this text.
    _noItemsText->SetActive(items.empty());
}

// Creates rows up to the index on first need and keeps them for later fills. The position comes
// from the number of rows before the new one is added, so a row's place never changes, only its
// stack.
UISellItemTab& UISellItemsPanel::TabAt(std::size_t index) {
    while (_tabs.size() <= index) {
        auto& tab = _list->Content().Add<UISellItemTab>("SellItemTab" + std::to_string(_tabs.size()));
        tab.AnchorMin = tab.AnchorMax = {0.5f, 1};
        tab.Pivot = {0.5f, 1};
        tab.AnchoredPosition = {0, -static_cast<float>(_tabs.size()) * ROW_PITCH};
        tab.Init(*_gameManager, *_uiManager, _selling,
                 [this](UISellItemTab& offered) { OfferItem(offered); });
        _tabs.push_back(&tab);
    }
    return *_tabs[index];
}

// The count is read again at the press. The stack is stored by value because the row may show
// another stack by the time the player answers.
void UISellItemsPanel::OfferItem(UISellItemTab& tab) {
    const int count = tab.Count();
    if (count <= 0) {
        return;
    }
    _pendingId = tab.Id();
    _pendingCustomValue = tab.CustomValue();
    _hasPending = true;
    if (count == 1) {
        Sell(1);
        return;
    }
    _uiManager->OpenSelectCountPanel(1, count, [this](int chosen) { Sell(chosen); });
}

void UISellItemsPanel::Sell(int count) {
    if (!_hasPending) {
        return;
    }
    const ItemData* item = _gameManager->Content().FindItem(_pendingId);
    // The question needs the item for its price, so an unknown item goes straight to SellPending,
    // as does a sale when the player has turned the question off.
    if (item == nullptr || !ConfirmationSettings::Asks(DestructiveAction::Sell)) {
        SellPending(count);
        return;
    }
    const Localization::Localization& localization = _uiManager->GetLocalization();
    const std::string name = Localization::Localization::Format(localization.Translate("Items/" + _pendingId),
                                                                _pendingCustomValue);
    _uiManager->InfoPanel().Open(
        SELL_QUESTION_KEY, SELL_KEY, CANCEL_KEY, [this, count] { SellPending(count); },
        [this] { _hasPending = false; },
        {Helpers::NumberToString::Convert(count), name,
         Helpers::NumberToString::Convert(_selling.SellPrice(*item, count))});
}

void UISellItemsPanel::SellPending(int count) {
    if (!_hasPending) {
        return;
    }
    // Cleared before selling, so a repeated answer cannot sell the same offer twice. The id and
    // custom value stay set for the call below.
    _hasPending = false;
    _selling.Sell(_pendingId, _pendingCustomValue, count);
    UpdateItems();
}

std::vector<UISellItemTab*> UISellItemsPanel::ShownTabs() const {
    return ShownNodes::Of(_tabs);
}

} // namespace Brannok::UI
