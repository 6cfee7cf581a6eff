/*
 * Displays the player's money beside an icon that can be made to shake. The amount arrives through
 * Set from Init, from the change event and from OnShown, while the shake runs separately through a
 * trigger on the icon. Both refreshing on show and shaking depend on pointers that Init stores.
 */
#include "ui/cave/UIMoneyTab.h"

#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/effects/UIFeedback.h"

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
    // Registered at construction, but the feedback object is reached through the UI manager, so a
    // trigger fired before Init does nothing.
    _icon->RegisterTrigger("Shake", [this] {
        if (_uiManager != nullptr) {
            UIFeedback& feedback = _uiManager->Feedback();
            feedback.ShakeScale(_iconShake, *_icon, feedback.Motion().MoneyIconShake);
        }
    });
}

void UIMoneyTab::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    _moneyChanged = gameManager.onMoneyChanged.Subscribe([this](int money) { Set(money); });
    // The event reports only later changes, so the current amount is read once here.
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
    // Goes through the icon's trigger, so code that holds only the icon can start the same shake.
    _icon->SetTrigger("Shake");
}

} // namespace Brannok::UI
