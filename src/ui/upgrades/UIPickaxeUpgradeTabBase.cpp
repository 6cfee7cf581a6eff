/*
 * Builds an upgrade card and keeps its level, price and button in step with the game. The
 * constructor creates the nodes, and Init must follow before the card can show or buy anything.
 * UpdateStats is the full refresh and caches the price, while OnMoneyChanged only compares money
 * with that cached price. A click goes through Upgrade to PickaxeUpgrades, and the track's level
 * event brings control back to UpdateStats.
 */
#include "ui/upgrades/UIPickaxeUpgradeTabBase.h"

#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "mining/PickaxeUpgrades.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/widgets/UIDisabledButtonAlpha.h"

namespace Brannok::UI {

UIPickaxeUpgradeTabBase::UIPickaxeUpgradeTabBase(std::string name, std::string titleKey,
                                                 Engine::SpritePtr icon)
    : Engine::Node(std::move(name)), _titleKey(std::move(titleKey)) {
    Size = TAB_SIZE;
    Build(std::move(icon));
}

UIPickaxeUpgradeTabBase::~UIPickaxeUpgradeTabBase() = default;

void UIPickaxeUpgradeTabBase::Build(Engine::SpritePtr icon) {
    auto& card = UIBuilder::AddBox(*this, "Background", {0, 0}, TAB_SIZE, UIArt::INSET);
    card.SetSprite(UIArt::RoundedRect(static_cast<int>(TAB_SIZE.x), static_cast<int>(TAB_SIZE.y), 22,
                                      UIArt::PANEL, UIArt::INSET, UIArt::PANEL_BORDER, 3));
    _titleText = &UIBuilder::AddText(*this, "Title", _titleKey, {0, 160}, {300, 50}, 30, UIArt::GOLD, true);
    auto& iconImage = Add<Engine::Image>("Icon");
    iconImage.AnchoredPosition = {0, 50};
    iconImage.Size = {140, 140};
    iconImage.SetSprite(std::move(icon));
    auto& badge = UIBuilder::AddBox(*this, "LevelBadge", {0, -60}, {150, 50}, UIArt::SCREEN_BACKGROUND);
    _levelText = &UIBuilder::AddText(badge, "LevelText", "", {0, 0}, {140, 46}, 30, UIArt::TEXT_LIGHT, true);
    _upgradeBtn = &Add<UIDisabledButtonAlpha>("UpgradeButton");
    _upgradeBtn->AnchoredPosition = {0, -145};
    _upgradeBtn->Size = {270, 84};
    _upgradeBtn->SetSprite(UIArt::ButtonBackground(270, 84, UIArt::BUTTON_GREEN));
    auto& gem = _upgradeBtn->Add<Engine::Image>("MoneyIcon");
    gem.AnchoredPosition = {-95, 2};
    gem.Size = {46, 46};
    gem.SetSprite(UIArt::MoneyIcon());
    _priceText =
        &UIBuilder::AddText(*_upgradeBtn, "PriceText", "", {25, 2}, {190, 70}, 34, UIArt::TEXT_LIGHT, true);
    _priceText->SetWrap(false);
    _upgradeBtn->Init();
}

void UIPickaxeUpgradeTabBase::Init(GameManager& gameManager, UIManager& uiManager,
                                   std::function<void()> onUpgrade) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    _onUpgrade = std::move(onUpgrade);
    _titleText->SetText(uiManager.GetLocalization().Translate(_titleKey));
    _click = _upgradeBtn->onClick.Subscribe([this] { Upgrade(); });
    // The subclasses' LevelChanged reaches through the pickaxe, so without one the card skips this
    // subscription and refreshes only on direct calls and when shown.
    if (gameManager.Pickaxe != nullptr) {
        _levelChanged = LevelChanged().Subscribe([this] { UpdateStats(); });
    }
    UpdateStats();
}

int UIPickaxeUpgradeTabBase::Level() const {
    return PickaxeUpgrades(*_gameManager).Level(Track());
}

bool UIPickaxeUpgradeTabBase::IsMaxLevel() const {
    return PickaxeUpgrades(*_gameManager).IsMaxLevel(Track());
}

void UIPickaxeUpgradeTabBase::UpdateStats() {
    if (_gameManager == nullptr) {
        return;
    }
    _levelText->SetText(std::to_string(Level()));
    // Returning here avoids asking for the price of a level beyond the last one; _currentPrice
    // keeps its earlier value.
    if (IsMaxLevel()) {
        ShowMaxLevel();
        return;
    }
    // The price has to be stored before OnMoneyChanged runs, because that method reads it. With a
    // price of 50, money of 50 enables the button and 49 disables it.
    _currentPrice = PickaxeUpgrades(*_gameManager).Price(Track());
    _priceText->SetText(Helpers::NumberToString::Convert(_currentPrice));
    OnMoneyChanged(_gameManager->GameState().PlayerState.Money);
}

void UIPickaxeUpgradeTabBase::OnMoneyChanged(int money) {
    if (_gameManager == nullptr) {
        return;
    }
    // A full track is checked before the money, since the cached price is then out of date, or
    // still 0, and the comparison alone could enable the button again.
    if (IsMaxLevel()) {
        ShowMaxLevel();
        return;
    }
    _upgradeBtn->SetInteractable(money >= _currentPrice);
}

void UIPickaxeUpgradeTabBase::ShowMaxLevel() {
    _upgradeBtn->SetInteractable(false);
    _priceText->SetText(_uiManager->GetLocalization().Translate(MAX_LEVEL_KEY));
}

void UIPickaxeUpgradeTabBase::Upgrade() {
    _uiManager->ButtonClickSound();
    PickaxeUpgrades upgrades(*_gameManager);
    // The purchase is checked again here instead of relying on the button's state; a refused click
    // has already played its sound.
    if (!upgrades.CanBuy(Track())) {
        return;
    }
    // The feedback runs before the purchase, so the callback still sees the old level and money.
    if (_onUpgrade) {
        _onUpgrade();
    }
    upgrades.Buy(Track());
}

void UIPickaxeUpgradeTabBase::OnShown() {
    if (_gameManager == nullptr) {
        return;
    }
    // Money changes are followed only while the card is shown; the UpdateStats call below catches
    // up with those missed while it was hidden.
    _moneyChanged = _gameManager->onMoneyChanged.Subscribe([this](int money) { OnMoneyChanged(money); });
    UpdateStats();
}

void UIPickaxeUpgradeTabBase::OnHidden() {
    _moneyChanged.Reset();
}

} // namespace Brannok::UI
