/*
 * Shows one key exchange offer and carries it out. Init stores the offer and fills the icons and
 * texts; while the tab is shown, onKeyChanged drives Refresh, which colours the price and enables
 * the button. A click runs Change, which passes the same stored offer to KeyExchange.
 */
#include "ui/keys/UIChangeKeyTab.h"

#include <string>

#include "core/GameManager.h"
#include "economy/KeyExchange.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/widgets/UIDisabledButtonAlpha.h"

namespace Brannok::UI {

UIChangeKeyTab::UIChangeKeyTab(int index) : Engine::Node("ChangeKeyTab_" + std::to_string(index)) {
    Size = SIZE;
    auto& background = Add<Engine::Image>("Background");
    background.StretchToParent();
    background.SetSprite(UIArt::RoundedRect(static_cast<int>(SIZE.x), static_cast<int>(SIZE.y), 20,
                                            UIArt::INSET, UIArt::INSET, UIArt::PANEL_BORDER, 2));
    _oldKeyIcon = &Add<Engine::Image>("OldKeyIcon");
    _oldKeyIcon->Size = {70, 70};
    _oldKeyIcon->AnchoredPosition = {-240, 0};
    _oldKeyText =
        &UIBuilder::AddText(*this, "OldKeyCount", "", {-170, 0}, {80, 60}, 34, _defaultTextColor, true);
    UIBuilder::AddText(*this, "Arrow", "\xE2\x86\x92", {-105, 0}, {60, 60}, 44, UIArt::GOLD, true);
    _newKeyIcon = &Add<Engine::Image>("NewKeyIcon");
    _newKeyIcon->Size = {70, 70};
    _newKeyIcon->AnchoredPosition = {-40, 0};
    _newKeyText =
        &UIBuilder::AddText(*this, "NewKeyCount", "", {30, 0}, {80, 60}, 34, UIArt::TEXT_LIGHT, true);
    _changeBtn =
        &UIBuilder::AddDimmableButton(*this, "ChangeButton", "", {185, 0}, {190, 84}, UIArt::BUTTON_BLUE);
    // Init writes the label later, so it is fetched here by its node name. The cast is unchecked:
    // the child called "Text" must be an Engine::Text.
    _changeText = static_cast<Engine::Text*>(_changeBtn->Find("Text"));
    _click = _changeBtn->onClick.Subscribe([this] { Change(); });
}

void UIChangeKeyTab::Init(GameManager& gameManager, UIManager& uiManager, const KeyExchangeOffer& offer) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    // The tab keeps its own copy, so later refreshes and clicks do not depend on the caller's
    // offer staying alive.
    _offer = offer;
    _oldKeyIcon->SetSprite(UIArt::KeyIcon(offer.OldKeyType));
    _newKeyIcon->SetSprite(UIArt::KeyIcon(offer.NewKeyType));
    _oldKeyText->SetText(std::to_string(offer.OldKeyCount));
    _newKeyText->SetText(std::to_string(offer.NewKeyCount));
    _changeText->SetText(uiManager.GetLocalization().Translate("Keys/exchange"));
    // If the tab was shown before Init, OnShown returned early for lack of a game manager. Running
    // it now makes up the missed subscription and first refresh.
    if (ActiveInHierarchy()) {
        OnShown();
    }
}

void UIChangeKeyTab::OnShown() {
    if (_gameManager == nullptr) {
        return;
    }
    _keyChanged = _gameManager->onKeyChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void UIChangeKeyTab::OnHidden() {
    _keyChanged.Reset();
}

void UIChangeKeyTab::Refresh() {
    const bool affordable = KeyExchange::CanExchange(*_gameManager, _offer);
    _oldKeyText->SetColor(affordable ? _defaultTextColor : _redTextColor);
    _changeBtn->SetInteractable(affordable);
}

void UIChangeKeyTab::Change() {
    if (_gameManager == nullptr) {
        return;
    }
    _uiManager->ButtonClickSound();
    // Change does not refresh the tab itself; the price colour and button state follow through
    // onKeyChanged.
    KeyExchange::Exchange(*_gameManager, _offer);
}

} // namespace Brannok::UI
