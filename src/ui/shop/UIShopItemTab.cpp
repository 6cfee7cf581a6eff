/*
 * Shows one offer of the game shop and buys from it. The row holds only an index and asks the shop
 * for the offer each time, so it follows whatever offer currently stands there. SetOffer fills the
 * icon, price and name and ends with Refresh, which updates just the units left and the buy
 * button; Buy needs only Refresh afterwards. Init stores the shop together with the other objects,
 * so a null _shop stands for a row that is not ready.
 */
#include "ui/shop/UIShopItemTab.h"

#include "content/GameContent.h"
#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "economy/GameShop.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/panels/UIInfoPanel.h"
#include "ui/widgets/UIDisabledButtonAlpha.h"

namespace Brannok::UI {

UIShopItemTab::UIShopItemTab(std::string name, int index) : Engine::Node(std::move(name)), _index(index) {
    Size = TAB_SIZE;
    UIBuilder::AddBox(*this, "Background", {0, 0}, TAB_SIZE, UIArt::INSET);
    auto& frame = UIBuilder::AddBox(*this, "IconFrame", {-255, 0}, {124, 124}, UIArt::PANEL);
    _icon = &frame.Add<Engine::Image>("Icon");
    _icon->Size = {108, 108};
    _countText =
        &UIBuilder::AddText(frame, "CountText", "", {18, -44}, {86, 32}, 26, UIArt::TEXT_LIGHT, true);
    _countText->SetAlignment(Engine::TextAlign::Right);
    _nameText = &UIBuilder::AddText(*this, "NameText", "", {-45, 28}, {290, 76}, 27, UIArt::TEXT_LIGHT, true);
    _nameText->SetAlignment(Engine::TextAlign::Left);
    auto& gem = Add<Engine::Image>("MoneyIcon");
    gem.Size = {40, 40};
    gem.AnchoredPosition = {-170, -40};
    gem.SetSprite(UIArt::MoneyIcon());
    _priceText = &UIBuilder::AddText(*this, "PriceText", "", {-30, -40}, {240, 40}, 30, UIArt::GOLD, true);
    _priceText->SetAlignment(Engine::TextAlign::Left);
    _infoButton =
        &UIBuilder::AddButton(*this, "InfoButton", "\u2139", {140, 0}, {64, 64}, UIArt::BUTTON_BLUE);
    auto& buy = Add<UIDisabledButtonAlpha>("BuyButton");
    buy.Size = {150, 84};
    buy.AnchoredPosition = {245, 0};
    buy.SetSprite(UIArt::ButtonBackground(150, 84, UIArt::BUTTON_GREEN));
    UIBuilder::AddText(buy, "Text", "", {0, 0}, {140, 74}, 32, UIArt::TEXT_LIGHT, true);
    buy.Init();
    _buyButton = &buy;
}

void UIShopItemTab::Init(GameManager& gameManager, UIManager& uiManager, GameShop& shop) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    _shop = &shop;
    static_cast<Engine::Text*>(_buyButton->Find("Text"))
        ->SetText(uiManager.GetLocalization().Translate("Shop/buy"));
    _clicks.Add(_buyButton->onClick.Subscribe([this] { Buy(); }));
    // The offer is looked up at the click, not captured, because the one at this index can be
    // replaced. Without an offer only the click sounds.
    _clicks.Add(_infoButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        if (const ShopItemState* offer = _shop->Offer(_index)) {
            _uiManager->InfoPanel().OpenWithTerm("Description/" + offer->Id, "", "close", {}, {});
        }
    }));
}

// Can be called before Init: a missing shop and a missing offer both give 0.
int UIShopItemTab::Price() const {
    const ShopItemState* offer = _shop != nullptr ? _shop->Offer(_index) : nullptr;
    return offer != nullptr ? _shop->Price(*offer) : 0;
}

void UIShopItemTab::SetOffer() {
    const ShopItemState* offer = _shop != nullptr ? _shop->Offer(_index) : nullptr;
    // The lookup runs only with an offer, and an offer implies that Init has set _gameManager too.
    // When the offer or its item is missing, the row keeps its former contents.
    const ItemData* item = offer != nullptr ? _gameManager->Content().FindItem(offer->Id) : nullptr;
    if (item == nullptr) {
        return;
    }
    _icon->SetSprite(UIArt::ItemIcon(*item));
    _priceText->SetText(Helpers::NumberToString::Convert(Price()));
    const std::string format = _uiManager->GetLocalization().Translate("Items/" + offer->Id);
    _nameText->SetText(Localization::Localization::Format(format, offer->CustomValue));
    // The info panel opens the item's description term, so the button is shown only for items that
    // have one.
    _infoButton->SetActive(item->HaveDescription);
    Refresh();
}

// Leaves icon, price and name alone; after the offer itself is replaced, SetOffer is the one to
// call.
void UIShopItemTab::Refresh() {
    const ShopItemState* offer = _shop != nullptr ? _shop->Offer(_index) : nullptr;
    if (offer == nullptr) {
        return;
    }
    _countText->SetText(
        Localization::Localization::Format(_uiManager->GetLocalization().Translate("Shop/offer_count"),
                                           Helpers::NumberToString::Convert(offer->Count)));
    // The shop decides, so the button follows the same test that Buy makes.
    _buyButton->SetInteractable(_shop->CanBuy(_index));
}

// The row can be shown before Init; the check skips filling it until there is a shop.
void UIShopItemTab::OnShown() {
    if (_shop != nullptr) {
        SetOffer();
    }
}

// CanBuy is asked again here, since Buy is public and the button's state may be older than the
// last change of money or stock. A refused call makes no sound and changes nothing.
void UIShopItemTab::Buy() {
    if (_shop == nullptr || !_shop->CanBuy(_index)) {
        return;
    }
    _uiManager->ButtonClickSound();
    _shop->Buy(_index);
    // Updates this row alone; the purchase may have used up its last unit.
    Refresh();
}

} // namespace Brannok::UI
