/*
 * Lays out and fills one row of the selling list. The constructor adds fixed child nodes with
 * empty texts, Init stores the game, UI and selling objects and subscribes both buttons, and
 * SetItem then points the row at a stack. SetItem and Count use what Init stored, so Init has to
 * come first. The row remembers its stack by id and custom value instead of by reference, so it
 * can be refilled with another stack.
 */
#include "ui/shop/UISellItemTab.h"

#include <algorithm>

#include "content/GameContent.h"
#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "economy/Selling.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/panels/UIInfoPanel.h"

namespace Brannok::UI {

UISellItemTab::UISellItemTab(std::string name) : Engine::Node(std::move(name)) {
    Size = TAB_SIZE;
    UIBuilder::AddBox(*this, "Background", {0, 0}, TAB_SIZE, UIArt::INSET);
    auto& frame = UIBuilder::AddBox(*this, "IconFrame", {-262, 0}, {104, 104}, UIArt::PANEL);
    _icon = &frame.Add<Engine::Image>("Icon");
    _icon->Size = {92, 92};
    _countText =
        &UIBuilder::AddText(frame, "CountText", "", {16, -36}, {76, 30}, 24, UIArt::TEXT_LIGHT, true);
    _countText->SetAlignment(Engine::TextAlign::Right);
    _nameText = &UIBuilder::AddText(*this, "NameText", "", {-55, 22}, {290, 70}, 27, UIArt::TEXT_LIGHT, true);
    _nameText->SetAlignment(Engine::TextAlign::Left);
    auto& gem = Add<Engine::Image>("MoneyIcon");
    gem.Size = {38, 38};
    gem.AnchoredPosition = {-180, -36};
    gem.SetSprite(UIArt::MoneyIcon());
    _priceText = &UIBuilder::AddText(*this, "PriceText", "", {-40, -36}, {240, 38}, 28, UIArt::GOLD, true);
    _priceText->SetAlignment(Engine::TextAlign::Left);
    _infoButton =
        &UIBuilder::AddButton(*this, "InfoButton", "\u2139", {140, 0}, {64, 64}, UIArt::BUTTON_BLUE);
    _sellButton = &UIBuilder::AddButton(*this, "SellButton", "", {245, 0}, {150, 80}, UIArt::BUTTON_GREEN);
}

void UISellItemTab::Init(GameManager& gameManager, UIManager& uiManager, Selling& selling,
                         std::function<void(UISellItemTab&)> onSell) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    _selling = &selling;
    static_cast<Engine::Text*>(_sellButton->Find("Text"))
        ->SetText(uiManager.GetLocalization().Translate("Shop/sell_button"));
    _clicks.Add(_sellButton->onClick.Subscribe([this, onSell = std::move(onSell)] {
        _uiManager->ButtonClickSound();
        if (onSell) {
            onSell(*this);
        }
    }));
    // The handler reads _id at the moment of the click, so a row refilled by SetItem needs no new
    // subscription.
    _clicks.Add(_infoButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        _uiManager->InfoPanel().OpenWithTerm("Description/" + _id, "", "close", {}, {});
    }));
}

void UISellItemTab::SetItem(const ItemState& stack) {
    // An id the content does not know leaves the row as it was, with the identity and texts of the
    // stack it showed before.
    const ItemData* item = _gameManager->Content().FindItem(stack.Id);
    if (item == nullptr) {
        return;
    }
    _id = stack.Id;
    _customValue = stack.CustomValue;
    _icon->SetSprite(UIArt::ItemIcon(*item));
    _countText->SetText(Helpers::NumberToString::Convert(stack.Count));
    // Priced for one unit whatever the stack holds: a stack of 5 still shows SellPrice for 1.
    _priceText->SetText(Helpers::NumberToString::Convert(_selling->SellPrice(*item, 1)));
    // The translated name is a format string that receives the custom value.
    const std::string format = _uiManager->GetLocalization().Translate("Items/" + stack.Id);
    _nameText->SetText(Localization::Localization::Format(format, stack.CustomValue));
    _infoButton->SetActive(item->HaveDescription);
}

// Searches the inventory afresh on each call, so the result follows sales made after SetItem. Id
// and custom value must both match, which tells apart stacks of the same item with different
// custom values.
int UISellItemTab::Count() const {
    const auto& items = _gameManager->GameState().PlayerState.Items;
    const auto stack = std::find_if(items.begin(), items.end(), [this](const ItemState& s) {
        return s.Id == _id && s.CustomValue == _customValue;
    });
    return stack == items.end() ? 0 : stack->Count.Value();
}

} // namespace Brannok::UI
