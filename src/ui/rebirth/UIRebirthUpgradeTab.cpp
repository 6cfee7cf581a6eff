/*
 * Draws one rebirth upgrade as a pressable row and keeps its level and locked look current. The
 * constructor builds the nodes, and Init supplies the game, the texts and the press handler. While
 * shown, the row listens for bought levels: its own upgrade triggers a full refresh, another one
 * only a new check of the condition. Colours are set in two steps, first the level text's hue and
 * then the alpha of the whole row.
 */
#include "ui/rebirth/UIRebirthUpgradeTab.h"

#include "content/RebirthUpgrade.h"
#include "core/GameManager.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "progression/ProgressionGame.h"
#include "progression/Rebirth.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/rebirth/UIRebirthIcons.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Color MAX_LEVEL_COLOR{0.45f, 0.9f, 0.45f, 1};
constexpr float LOCKED_ALPHA = 0.5f;

Engine::Color WithAlpha(Engine::Color color, float a) {
    color.a = a;
    return color;
}

} // namespace

// Positions are measured from the centre. The icon's left edge lies 16 inside the row, and the
// name and description leave 120 free on the left for the icon and 160 on the right for the level.
// The lock covers the icon's lower right corner.
UIRebirthUpgradeTab::UIRebirthUpgradeTab(const RebirthUpgrade& upgrade, float width)
    : Engine::Button(upgrade.Id), _upgrade(upgrade) {
    Size = {width, HEIGHT};
    SetSprite(UIArt::RoundedRect(static_cast<int>(width), static_cast<int>(HEIGHT), 18, UIArt::PANEL,
                                 UIArt::INSET, UIArt::PANEL_BORDER, 2));
    _icon = &Add<Engine::Image>("Icon");
    _icon->SetSprite(UIRebirthIcons::Icon(upgrade));
    _icon->Size = {84, 84};
    _icon->AnchoredPosition = {-width / 2 + 58, 0};
    _nameText =
        &UIBuilder::AddText(*this, "Name", "", {-20, 26}, {width - 280, 40}, 30, UIArt::TEXT_LIGHT, true);
    _nameText->SetAlignment(Engine::TextAlign::Left);
    _nameText->SetWrap(false);
    _descriptionText =
        &UIBuilder::AddText(*this, "Description", "", {-20, -18}, {width - 280, 56}, 24, UIArt::TEXT_MUTED);
    _descriptionText->SetAlignment(Engine::TextAlign::Left);
    _levelText =
        &UIBuilder::AddText(*this, "Level", "0", {width / 2 - 70, 0}, {120, 50}, 32, UIArt::GOLD, true);
    _levelText->SetWrap(false);
    _lock = &Add<Engine::Image>("Lock");
    _lock->SetSprite(UIArt::LockIcon());
    _lock->Size = {40, 40};
    _lock->AnchoredPosition = {-width / 2 + 92, -30};
}

// The localization is used only during this call, so showing the texts in another language takes
// another Init. The game must be set before UpdateStats, which otherwise returns at once.
void UIRebirthUpgradeTab::Init(GameManager& gameManager, ProgressionGame& game,
                               const Localization::Localization& localization,
                               std::function<void(const RebirthUpgrade&)> onSelect) {
    _gameManager = &gameManager;
    _game = &game;
    _nameText->SetText(localization.Translate("Rebirth/" + _upgrade.Id + "_name"));
    _descriptionText->SetText(localization.Translate("Rebirth/" + _upgrade.Id + "_description"));
    _click = onClick.Subscribe([this, onSelect] { onSelect(_upgrade); });
    UpdateStats();
}

void UIRebirthUpgradeTab::UpdateStats() {
    if (_game == nullptr) {
        return;
    }
    const int level = _game->RebirthUpgradeLevel(_upgrade.Id);
    _levelText->SetText(std::to_string(level) + "/" + std::to_string(_upgrade.MaxLevel));
    // Sets a colour with its own alpha, so CheckUnlockedVisual has to follow; in the reverse order
    // a locked row would show its level at full strength.
    _levelText->SetColor(level >= _upgrade.MaxLevel ? MAX_LEVEL_COLOR : UIArt::GOLD);
    CheckUnlockedVisual();
}

// Needs Init to have run, because the game pointer is used without a check.
void UIRebirthUpgradeTab::CheckUnlockedVisual() {
    const bool met = Rebirth::CheckCondition(*_game, _upgrade);
    SetAlpha(met ? 1.0f : LOCKED_ALPHA);
    _lock->SetActive(!met);
}

// Icon and background get a white tint, while the texts keep their hue and change only in alpha.
// The lock is left out and so stays fully visible on a faded row.
void UIRebirthUpgradeTab::SetAlpha(float a) {
    _icon->SetColor(WithAlpha({1, 1, 1, 1}, a));
    SetColor(WithAlpha({1, 1, 1, 1}, a));
    _levelText->SetColor(WithAlpha(_levelText->GetColor(), a));
    _nameText->SetColor(WithAlpha(_nameText->GetColor(), a));
    _descriptionText->SetColor(WithAlpha(_descriptionText->GetColor(), a));
}

void UIRebirthUpgradeTab::OnAddedRebirthUpgradeLevel(const std::string& id) {
    if (id == _upgrade.Id) {
        UpdateStats();
    } else {
        // Another upgrade's level can be this one's unlock condition, so the look may change
        // although the level shown does not.
        CheckUnlockedVisual();
    }
}

void UIRebirthUpgradeTab::OnShown() {
    Engine::Button::OnShown();
    if (_gameManager == nullptr) {
        return;
    }
    _levelAdded = _gameManager->onAddedRebirthUpgradeLevel.Subscribe(
        [this](const std::string& id) { OnAddedRebirthUpgradeLevel(id); });
    // Levels bought while the row was hidden raised no refresh here, so it catches up now.
    UpdateStats();
}

void UIRebirthUpgradeTab::OnHidden() {
    _levelAdded.Reset();
    Engine::Button::OnHidden();
}

} // namespace Brannok::UI
