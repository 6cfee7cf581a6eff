/*
 * Shows the shop's offers in a column of tabs, with a countdown and a paid update button below
 * them. The shop object owns the offers and the timing; this panel asks it and redraws. New offers
 * go through ShowOffers, which refills the tabs, while changes in money or purchases need only
 * Refresh, which updates what is already there. Init must run before the panel does anything on
 * being shown or updated.
 */
#include "ui/shop/UIGameShopPanel.h"

#include <string>

#include "content/GameData.h"
#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "core/helpers/Timestamp.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/economy/EconomyTutorials.h"
#include "ui/panels/UIInfoPanel.h"
#include "ui/shop/UIShopItemTab.h"
#include "ui/widgets/UIDisabledButtonAlpha.h"

namespace Brannok::UI {

namespace {

constexpr float ROW_PITCH = UIShopItemTab::TAB_SIZE.y + 12;
// The rows' total height plus 50, which is half of the update bar's height of 100. Negative
// because offsets run down from the top edge.
constexpr float BAR_Y = -(GameShop::OFFER_COUNT * ROW_PITCH + 50);

} // namespace

UIGameShopPanel::UIGameShopPanel(GameShop& shop) : UIElement("GameShopPanel"), _shop(shop) {
    StretchToParent();
    for (int i = 0; i < GameShop::OFFER_COUNT; ++i) {
        auto& tab = Add<UIShopItemTab>("ShopItemTab" + std::to_string(i), i);
        // Anchor and pivot both sit at the top centre, so the offset is the distance from the
        // panel's top to the tab's top: 0 for the first tab, one pitch for the second.
        tab.AnchorMin = tab.AnchorMax = {0.5f, 1};
        tab.Pivot = {0.5f, 1};
        tab.AnchoredPosition = {0, -ROW_PITCH * static_cast<float>(i)};
        _shopItemTabs[static_cast<std::size_t>(i)] = &tab;
    }
    auto& bar = Add<Engine::Node>("UpdateBar");
    bar.AnchorMin = bar.AnchorMax = {0.5f, 1};
    bar.Size = {660, 100};
    bar.AnchoredPosition = {0, BAR_Y};
    _timerText = &UIBuilder::AddText(bar, "TimerText", "", {-150, 0}, {350, 80}, 26, UIArt::TEXT_LIGHT, true);
    auto& update = bar.Add<UIDisabledButtonAlpha>("UpdateButton");
    update.Size = {300, 88};
    update.AnchoredPosition = {175, 0};
    update.SetSprite(UIArt::ButtonBackground(300, 88, UIArt::BUTTON_BLUE));
    auto& gem = update.Add<Engine::Image>("MoneyIcon");
    gem.Size = {40, 40};
    gem.AnchoredPosition = {-112, 0};
    gem.SetSprite(UIArt::MoneyIcon());
    _updatePriceText =
        &UIBuilder::AddText(update, "Text", "", {27, 0}, {230, 76}, 28, UIArt::TEXT_LIGHT, true);
    update.Init();
    _updateButton = &update;
}

// Meant to run once, since each call adds another set of subscriptions to _wires.
void UIGameShopPanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    for (UIShopItemTab* tab : _shopItemTabs) {
        tab->Init(gameManager, uiManager, _shop);
        // Refreshes all tabs, not just the one clicked, as a purchase can affect what the others
        // and the update button allow.
        _wires.Add(tab->BuyButton().onClick.Subscribe([this] { Refresh(); }));
    }
    _updatePriceText->SetText(Localization::Localization::Format(
        uiManager.GetLocalization().Translate("Shop/refresh"), gameManager.GameData().PriceToUpdateGameShop));
    _wires.Add(_updateButton->onClick.Subscribe([this] { OnUpdateButton(); }));
    // The offers must exist before ShowOffers makes the tabs read them.
    _shop.EnsureOffers();
    ShowOffers();
}

void UIGameShopPanel::OnShown() {
    if (_gameManager == nullptr) {
        return;
    }
    // Held only while shown; the Refresh below covers money changes that happened while the panel
    // was hidden.
    _moneyChanged = _gameManager->onMoneyChanged.Subscribe([this](int) { Refresh(); });
    TryAutoUpdate();
    Refresh();
    EconomyTutorials::TryStart(*_uiManager, EconomyTutorials::GAME_SHOP, *_updateButton);
}

void UIGameShopPanel::OnHidden() {
    // Replacing the subscription with an empty one stops the money updates.
    _moneyChanged = {};
}

void UIGameShopPanel::Update(float dt) {
    UIElement::Update(dt);
    if (_gameManager == nullptr) {
        return;
    }
    _timerText->SetText(
        Localization::Localization::Format(_uiManager->GetLocalization().Translate("Shop/next_offers"),
                                           Helpers::Timestamp::ToHoursTimer(_shop.SecondsToNextUpdate())));
    // Checked along with the countdown, so offers that fall due while the player is looking are
    // replaced without reopening the panel.
    TryAutoUpdate();
}

void UIGameShopPanel::TryAutoUpdate() {
    // The shop reports true only when the offers were replaced, which spares the tabs a refill on
    // other frames.
    if (_shop.TryAutoUpdate()) {
        ShowOffers();
    }
}

void UIGameShopPanel::ShowOffers() {
    for (UIShopItemTab* tab : _shopItemTabs) {
        tab->SetOffer();
    }
    // SetOffer alone does not update the update button, so new offers are followed by a full
    // Refresh.
    Refresh();
}

void UIGameShopPanel::Refresh() {
    _updateButton->SetInteractable(_shop.CanRefresh());
    for (UIShopItemTab* tab : _shopItemTabs) {
        tab->Refresh();
    }
}

// Nothing is bought here: the press opens a question showing the price, and the shop's Refresh
// runs only from the first callback.
void UIGameShopPanel::OnUpdateButton() {
    // The press counts for its achievement whether or not the player confirms.
    _shop.CountRefreshPress();
    _uiManager->ButtonClickSound();
    const std::string price = std::to_string(_gameManager->GameData().PriceToUpdateGameShop);
    _uiManager->InfoPanel().Open(UPDATE_ITEMS_KEY, YES_KEY, NO_KEY,
                                 [this] {
                                     // The outcome is decided at confirmation, not at the press;
                                     // when the shop refuses, the tabs keep their current offers.
                                     if (_shop.Refresh()) {
                                         ShowOffers();
                                     }
                                 },
                                 {}, {price});
}

} // namespace Brannok::UI
