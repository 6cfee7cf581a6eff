/*
 * Builds the tab's child nodes once in the constructor with empty texts, and OnShown fills them. A
 * level change therefore reaches the tab only while it is shown; one that happens while it is
 * hidden is picked up by the refresh on the next showing. Selection has no flag of its own,
 * because the active state of the check mark is the state. Clicks change nothing here: they hand
 * the tab to the callbacks given at construction.
 */
#include "ui/caves/UICaveTab.h"

#include "content/CaveData.h"
#include "core/CaveState.h"
#include "core/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/caves/CaveActions.h"
#include "ui/caves/CaveTexts.h"

namespace Brannok::UI {

// The managers, the actions and the cave data are kept as references, so all of them must outlive
// the tab.
UICaveTab::UICaveTab(GameManager& gameManager, UIManager& uiManager, CaveActions& actions,
                     const Brannok::CaveData& caveData, std::function<void(UICaveTab&)> onSelect,
                     std::function<void(UICaveTab&)> onOpenUpgrade)
    : Engine::Node("CaveTab_" + caveData.Id), _gameManager(gameManager), _uiManager(uiManager),
      _actions(actions), _caveData(caveData) {
    Size = {560, HEIGHT};
    _button = &Add<Engine::Button>("Button");
    _button->StretchToParent();
    _button->SetSprite(UIArt::RoundedRect(560, static_cast<int>(HEIGHT), 18, {0.22f, 0.24f, 0.31f, 1},
                                          {0.15f, 0.16f, 0.21f, 1}, UIArt::PANEL_BORDER, 2));
    auto& icon = Add<Engine::Image>("Icon");
    icon.SetSprite(CaveTexts::Icon(caveData));
    icon.Size = {100, 100};
    icon.AnchoredPosition = {-215, 0};
    _nameText = &UIBuilder::AddText(*this, "Name", "", {-20, 30}, {270, 40}, 30, UIArt::TEXT_LIGHT, true);
    _levelText = &UIBuilder::AddText(*this, "Level", "", {-70, -22}, {170, 34}, 24, UIArt::TEXT_MUTED);
    auto& money = Add<Engine::Image>("AveragePriceIcon");
    money.SetSprite(UIArt::MoneyIcon());
    money.Size = {30, 30};
    money.AnchoredPosition = {0, -22};
    _averagePriceText = &UIBuilder::AddText(*this, "AveragePrice", "", {98, -22}, {166, 34}, 24, UIArt::GOLD);
    // Left alignment keeps the value beside the coin at any length. With boxes centred on their
    // positions, the coin ends at 0 + 15 = 15 and the text starts at 98 - 83 = 15.
    _averagePriceText->SetAlignment(Engine::TextAlign::Left);
    _averagePriceText->SetWrap(false);
    _checkMark = &Add<Engine::Image>("Check");
    _checkMark->SetSprite(UIArt::Circle(44, UIArt::BUTTON_GREEN, UIArt::TEXT_LIGHT, 3));
    _checkMark->Size = {44, 44};
    _checkMark->AnchoredPosition = {170, 20};
    _checkMark->SetActive(false);
    // Opens the cave's upgrade panel: the upgrade arrow says so.
    _arrowButton = &UIBuilder::AddButton(*this, "Arrow", "", {230, 0}, {70, 90}, UIArt::BUTTON_BLUE);
    auto& upgrade = _arrowButton->Add<Engine::Image>("Icon");
    upgrade.SetSprite(UIArt::NavigationIcon(NavigationButtonType::Upgrades));
    upgrade.Size = {52, 52};
    // The callbacks are captured by value, so they stay valid after the constructor's parameters
    // are gone.
    _click = _button->onClick.Subscribe([this, onSelect] { onSelect(*this); });
    _arrowClick = _arrowButton->onClick.Subscribe([this, onOpenUpgrade] { onOpenUpgrade(*this); });
}

void UICaveTab::UpdateLevel() {
    const CaveState* state = _actions.GetCaveState(_caveData.Id);
    // A cave without a saved state counts as level 1.
    const int level = state != nullptr ? static_cast<int>(state->Level) : 1;
    _averagePriceText->SetText(CaveTexts::AveragePrice(_uiManager.GetLocalization(), _caveData, level));
    _levelText->SetText(CaveTexts::Level(_uiManager.GetLocalization(), level));
}

void UICaveTab::Select() {
    _checkMark->SetActive(true);
}

void UICaveTab::Deselect() {
    _checkMark->SetActive(false);
}

bool UICaveTab::IsSelected() const {
    return _checkMark->ActiveSelf();
}

void UICaveTab::OnShown() {
    _levelChanged = _gameManager.onCaveLevelChanged.Subscribe([this](const std::string& id) {
        // The event carries the id of whichever cave changed, so other caves' changes are ignored.
        if (id == _caveData.Id) {
            UpdateLevel();
        }
    });
    _nameText->SetText(CaveTexts::Name(_uiManager.GetLocalization(), _caveData));
    UpdateLevel();
}

void UICaveTab::OnHidden() {
    _levelChanged = {};
}

} // namespace Brannok::UI
