#include "ui/screens/UIShopScreen.h"

#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

UIShopScreen::UIShopScreen() : UIScreenFrame("ShopScreen", "Navigation/Shop") {
    Engine::Node& content = Content();
    auto& wallet = UIBuilder::AddBox(content, "MoneyBox", {0, -60}, {640, 110}, UIArt::INSET);
    wallet.AnchorMin = wallet.AnchorMax = {0.5f, 1};
    auto& icon = wallet.Add<Engine::Image>("Icon");
    icon.Size = {80, 80};
    icon.AnchoredPosition = {-250, 0};
    icon.SetSprite(UIArt::MoneyIcon());
    _moneyLabel = &UIBuilder::AddText(wallet, "Label", "", {-40, 0}, {300, 50}, 30, UIArt::TEXT_MUTED);
    _moneyLabel->SetAlignment(Engine::TextAlign::Left);
    _moneyText = &UIBuilder::AddText(wallet, "Value", "0", {200, 0}, {220, 60}, 44, UIArt::GOLD, true);
    _offers = &UIBuilder::AddWindow(content, "Offers", {0, -80}, {640, 760});
    _offersTitle =
        &UIBuilder::AddText(*_offers, "Title", "", {0, 330}, {600, 60}, 36, UIArt::TEXT_LIGHT, true);
}

void UIShopScreen::Init(GameManager& gameManager, UIManager& uiManager) {
    UIScreenFrame::Init(gameManager, uiManager);
    const Localization::Localization& localization = uiManager.GetLocalization();
    _moneyLabel->SetText(localization.Translate("Shop/your_minerals"));
    _offersTitle->SetText(localization.Translate("Shop/game_shop"));
    auto show = [this](int money) { _moneyText->SetText(Helpers::NumberToString::Convert(money)); };
    _moneyChanged = gameManager.onMoneyChanged.Subscribe(show);
    if (gameManager.HasGameState()) {
        show(gameManager.GameState().PlayerState.Money);
    }
}

} // namespace Brannok::UI
