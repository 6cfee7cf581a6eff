#include "ui/cave/UIMoneyTab.h"

#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/tween/Tween.h"
#include "ui/MotionSettings.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

UIMoneyTab::UIMoneyTab() : UIElement("MoneyTab") {
    auto& box = Add<Engine::Image>("Box");
    box.Size = {300, 64};
    box.SetSprite(
        UIArt::RoundedRect(300, 64, 32, UIArt::INSET, {0.06f, 0.07f, 0.1f, 1}, UIArt::PANEL_BORDER, 2));
    _icon = &box.Add<Engine::Image>("Icon");
    _icon->SetSprite(UIArt::MoneyIcon());
    _icon->Size = {56, 56};
    _icon->AnchoredPosition = {-118, 0};
    _countText = &box.Add<Engine::Text>("Count");
    _countText->Size = {220, 56};
    _countText->AnchoredPosition = {24, 0};
    _countText->SetFontSize(34);
    _countText->SetBold(true);
    Tween::RegisterTrigger(*_icon, "Shake", [this] {
        return Tween::ShakeScale(*_icon, 0.3f, MotionSettings::ShakeStrength(0.35f), 12);
    });
}

void UIMoneyTab::Init(GameManager& gameManager, UIManager&) {
    _gameManager = &gameManager;
    _moneyChanged = gameManager.onMoneyChanged.Subscribe([this](int money) { Set(money); });
    Set(gameManager.GameState().PlayerState.Money);
}

void UIMoneyTab::OnShown() {
    if (_gameManager != nullptr) {
        Set(_gameManager->GameState().PlayerState.Money);
    }
}

void UIMoneyTab::Set(int money) {
    _countText->SetText(Helpers::NumberToString::Convert(money));
}

void UIMoneyTab::ShakeIcon() {
    _icon->SetTrigger("Shake");
}

} // namespace Brannok::UI
