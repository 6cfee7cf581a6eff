/*
 * Shows one rebirth upgrade in a window and lets the player buy its levels. Init must run before
 * an upgrade is opened, since the texts come from the UI manager's localization. Opening an
 * upgrade stores a pointer to it and sets the fixed texts; UpdateUpgradeInfo then rereads level,
 * condition and points from the game and ends by laying out the window again. A press on the buy
 * button or a level-added event leads back to that same refresh, so no level or point count is
 * cached here.
 */
#include "ui/rebirth/UIRebirthUpgradePanel.h"

#include <algorithm>

#include "content/GameContent.h"
#include "content/RebirthUpgrade.h"
#include "core/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "progression/ProgressionGame.h"
#include "progression/Rebirth.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/caves/CaveTexts.h"
#include "ui/panels/UIPanelClose.h"
#include "ui/rebirth/UIRebirthIcons.h"
#include "ui/widgets/UIDisabledButtonAlpha.h"
#include "ui/widgets/UIVerticalStack.h"

namespace Brannok::UI {

namespace {

constexpr float WIDTH = 620;
constexpr float HEIGHT = 900;
constexpr float MARGIN = 44;
constexpr float TEXT_WIDTH = WIDTH - 70;

std::string Highlight(const std::string& text) {
    return std::string("<color=#") + UIRebirthUpgradePanel::HIGHTLIGHT_LOCK_INFO_COLOR + ">" + text +
           "</color>";
}

} // namespace

// Creates the nodes with empty texts and mostly at position zero, because Layout places the
// stacked ones later. The heights given here are repeated in Layout's list, so a change to one has
// to be made in both places.
UIRebirthUpgradePanel::UIRebirthUpgradePanel(ProgressionGame& game) : UIPanelBase(NAME), _game(game) {
    Engine::Node& window = BuildWindow({WIDTH, HEIGHT});
    _closeButton = &UIBuilder::AddButton(window, "CloseButton", "X", {WIDTH / 2 - 60, HEIGHT / 2 - 55},
                                         {70, 70}, UIArt::BUTTON_RED);
    _icon = &window.Add<Engine::Image>("Icon");
    _icon->Size = {130, 130};
    _nameText =
        &UIBuilder::AddText(window, "Name", "", {0, 0}, {TEXT_WIDTH - 120, 56}, 40, UIArt::GOLD, true);
    _levelText =
        &UIBuilder::AddText(window, "Level", "", {0, 0}, {TEXT_WIDTH, 44}, 30, UIArt::TEXT_LIGHT, true);
    _descriptionText =
        &UIBuilder::AddText(window, "Description", "", {0, 0}, {TEXT_WIDTH, 90}, 28, UIArt::TEXT_MUTED);
    _effectText = &UIBuilder::AddText(window, "Effect", "", {0, 0}, {TEXT_WIDTH, 90}, 30, UIArt::TEXT_LIGHT);
    _lockInfoText =
        &UIBuilder::AddText(window, "LockInfo", "", {0, 0}, {TEXT_WIDTH, 80}, 28, UIArt::TEXT_LIGHT);
    _levelTab = &UIBuilder::AddBox(window, "LevelTab", {0, 0}, {420, 50}, UIArt::INSET);
    _levelFill = &_levelTab->Add<Engine::Image>("Fill");
    _levelFill->StretchToParent();
    _levelFill->Size = {-10, -10};
    _levelFill->SetSprite(UIArt::RoundedRect(420, 50, 12, UIArt::GOLD, {0.78f, 0.58f, 0.12f, 1}));
    _levelFill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    _levelTabText =
        &UIBuilder::AddText(*_levelTab, "Text", "", {0, 0}, {400, 46}, 30, UIArt::TEXT_LIGHT, true);
    _upgradeButton = &window.Add<UIDisabledButtonAlpha>("UpgradeButton");
    _upgradeButton->Size = {330, 96};
    _upgradeButton->SetSprite(UIArt::ButtonBackground(330, 96, UIArt::BUTTON_GREEN));
    _upgradeText =
        &UIBuilder::AddText(*_upgradeButton, "Text", "", {0, 2}, {310, 88}, 32, UIArt::TEXT_LIGHT, true);
    _upgradeButton->Init();
    _pointsText = &UIBuilder::AddText(window, "Points", "", {0, 0}, {TEXT_WIDTH, 40}, 26, UIArt::TEXT_MUTED);
}

// Clearing the bag first keeps a repeated Init from leaving two handlers on a button, which would
// buy two levels with one press.
void UIRebirthUpgradePanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    _clicks.Clear();
    _clicks.Add(UIPanelClose::OnClick(*_closeButton, *this, *_uiManager));
    _clicks.Add(Backdrop().onClick.Subscribe([this] { Close(); }));
    _clicks.Add(_upgradeButton->onClick.Subscribe([this] { Upgrade(); }));
}

// Keeps only the address of the upgrade, so the object must stay alive as long as the panel may
// refresh. Name, description and button label are set here because they depend on the upgrade
// alone; what changes with a purchase is left to UpdateUpgradeInfo.
void UIRebirthUpgradePanel::Open(const RebirthUpgrade& upgrade) {
    UIPanelBase::Open();
    _selected = &upgrade;
    const Localization::Localization& localization = _uiManager->GetLocalization();
    _icon->SetSprite(UIRebirthIcons::Icon(upgrade));
    _nameText->SetText(localization.Translate("Rebirth/" + upgrade.Id + "_name"));
    _descriptionText->SetText(localization.Translate("Rebirth/" + upgrade.Id + "_description"));
    _upgradeText->SetText(localization.Translate("Rebirth/upgrade"));
    UpdateUpgradeInfo();
}

bool UIRebirthUpgradePanel::CheckRebirthCondition(const RebirthUpgrade& upgrade) const {
    return Rebirth::CheckRebirthCondition(_game, upgrade);
}

void UIRebirthUpgradePanel::UpdateUpgradeInfo() {
    // Nothing is selected until the first upgrade is opened, so an earlier refresh does nothing.
    if (_selected == nullptr) {
        return;
    }
    const RebirthUpgrade& upgrade = *_selected;
    const Localization::Localization& localization = _uiManager->GetLocalization();
    const int level = _game.RebirthUpgradeLevel(upgrade.Id);
    const int maxLevel = upgrade.MaxLevel;
    const bool met = CheckRebirthCondition(upgrade);
    const int points = _game.State().PlayerState.RebirthPoints;
    // An upgrade with fewer than two levels is worded as bought or not bought, since a level
    // number would tell the player nothing more.
    _levelText->SetText(
        maxLevel < 2 ? localization.Translate(level > 0 ? "Rebirth/upgraded" : "Rebirth/not_upgraded")
                     : Localization::Localization::Format(localization.Translate("Rebirth/level"), level));
    // The button disappears when the upgrade is complete or locked, but stays visible and merely
    // stops reacting when the player has no points.
    _upgradeButton->SetActive(level < maxLevel && met);
    _upgradeButton->SetInteractable(points > 0);
    _lockInfoText->SetActive(!met);
    _lockInfoText->SetText(LockInfo(upgrade));
    _effectText->SetActive(maxLevel > 1);
    // The effect grows linearly with the level. With Value 5 at level 2 the current amount is 10
    // and the next-level line, computed from level + 1, shows 15. At the maximum level that second
    // line is left out.
    const auto amount = [&](int l) {
        return upgrade.FirstSymbol + CaveTexts::TwoDecimalsAtMost(upgrade.Value * static_cast<float>(l)) +
               upgrade.SecondSymbol;
    };
    std::string effect = amount(level) + " " + localization.Translate("Rebirth/" + upgrade.Id + "_effect");
    if (level < maxLevel) {
        effect += "\n" + Localization::Localization::Format(
                             localization.Translate("Rebirth/next_level"), upgrade.FirstSymbol,
                             CaveTexts::TwoDecimalsAtMost(upgrade.Value * static_cast<float>(level + 1)),
                             upgrade.SecondSymbol);
    }
    _effectText->SetText(effect);
    // The level bar is hidden only for a completed upgrade of several levels. A single-level
    // upgrade keeps it, reading 0/1 before the purchase and 1/1 after.
    _levelTab->SetActive(maxLevel < 2 || level < maxLevel);
    _levelTabText->SetText(std::to_string(level) + "/" + std::to_string(maxLevel));
    // Level 3 of 5 fills 0.6 of the bar. The check on maxLevel avoids a division by zero and gives
    // an empty bar instead.
    _levelFill->SetFillAmount(maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 0);
    // Copies the button's own active flag, so this has to come after the button's SetActive above.
    _pointsText->SetActive(_upgradeButton->ActiveSelf());
    _pointsText->SetText(Localization::Localization::Format(localization.Translate("Rebirth/cost"), points));
    // Comes last so that the layout works with the active flags and texts just set.
    Layout();
}

// Builds the sentence in two steps: a translated pattern chosen by the condition's type, then the
// condition's value put into it in the highlight colour. An upgrade without a condition returns
// early, which also makes the dereference below valid.
std::string UIRebirthUpgradePanel::LockInfo(const RebirthUpgrade& upgrade) const {
    if (!upgrade.Condition || CheckRebirthCondition(upgrade)) {
        return "";
    }
    const Localization::Localization& localization = _uiManager->GetLocalization();
    const RebirthUpgradeCondition& condition = *upgrade.Condition;
    // The enum's name forms the end of the translation key, so renaming a condition type also
    // changes the key that is looked up.
    const std::string term = "Rebirth/Conditions/" + std::string(EnumName(condition.ConditionType));
    switch (condition.ConditionType) {
    case RebirthConditionType::UnlockedCave:
        return Localization::Localization::Format(
            localization.Translate(term),
            Highlight(localization.Translate("CaveSelection/Cave/" + condition.Value)));
    case RebirthConditionType::RebirthUpgradeLevel: {
        // Value holds an upgrade id and a level separated by a semicolon: "speed;3" splits at 5
        // into the id "speed" and the level "3". Without a semicolon, split + 1 wraps to 0 and
        // both parts become the whole value.
        const std::size_t split = condition.Value.find(';');
        const std::string id = condition.Value.substr(0, split);
        return Localization::Localization::Format(
            localization.Translate(term), Highlight(localization.Translate("Rebirth/" + id + "_name")),
            Highlight(condition.Value.substr(split + 1)));
    }
    case RebirthConditionType::RebirthCount:
        // The translation gets the bare count as COUNT, free of colour markup, while Format
        // inserts the highlighted copy.
        return Localization::Localization::Format(localization.Translate(term, {{"COUNT", condition.Value}}),
                                                  Highlight(condition.Value));
    default:
        return Localization::Localization::Format(localization.Translate(term), Highlight(condition.Value));
    }
}

// The click sounds even if the purchase is refused. A refusal leaves the panel untouched; after a
// success the refresh rereads everything, so a further one from the level-added event would do no
// harm.
void UIRebirthUpgradePanel::Upgrade() {
    _uiManager->ButtonClickSound();
    if (_selected != nullptr && Rebirth::BuyUpgradeLevel(_game, *_selected)) {
        UpdateUpgradeInfo();
    }
}

void UIRebirthUpgradePanel::OnAddedRebirthUpgradeLevel(const std::string& upgradeId) {
    if (_selected != nullptr && _selected->Id == upgradeId) {
        UpdateUpgradeInfo();
    }
}

// Before Init there is no game manager to subscribe to. The subscription lasts only while the
// panel is shown, and OnHidden drops it.
void UIRebirthUpgradePanel::OnShown() {
    UIPanelBase::OnShown();
    if (_gameManager != nullptr) {
        _levelAdded = _gameManager->onAddedRebirthUpgradeLevel.Subscribe(
            [this](const std::string& id) { OnAddedRebirthUpgradeLevel(id); });
    }
}

void UIRebirthUpgradePanel::OnHidden() {
    _levelAdded.Reset();
    UIPanelBase::OnHidden();
}

// Lists the nodes in their stacking order with the height of each. The cast is unchecked and
// relies on the window node being an Image.
void UIRebirthUpgradePanel::Layout() {
    UIVerticalStack::Stack(static_cast<Engine::Image&>(Window()),
                           {{_icon, 130},
                            {_nameText, 56},
                            {_levelText, 44},
                            {_descriptionText, 90},
                            {_effectText, 90},
                            {_lockInfoText, 80},
                            {_levelTab, 50},
                            {_upgradeButton, 96},
                            {_pointsText, 40}},
                           MARGIN, 16);
    // The close button is not part of the stack. Its height is taken from the window after
    // stacking, so it stays 55 below the top edge: y is 395 for a window 900 high and 295 for one
    // of 700.
    _closeButton->AnchoredPosition = {WIDTH / 2 - 60, Window().Size.y / 2 - 55};
}

} // namespace Brannok::UI
