/*
 * Shows collected experience against the amount needed for the next level, as a bar and as text.
 * Init, the change event and OnShown all end in Set, which asks the actions for the requirement
 * each time, so no copy of it can go stale here. Init must run before the tab can refresh itself
 * on being shown.
 */
#include "ui/cave/UIExperienceTab.h"

#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "platform/engine/Image.h"
#include "platform/engine/Text.h"
#include "ui/art/UIArt.h"
#include "ui/caves/CaveActions.h"

namespace Brannok::UI {

UIExperienceTab::UIExperienceTab(CaveActions& actions) : UIElement("ExperienceTab"), _actions(actions) {
    auto& box = Add<Engine::Image>("Box");
    box.Size = {300, 64};
    box.SetSprite(
        UIArt::RoundedRect(300, 64, 32, UIArt::INSET, {0.06f, 0.07f, 0.1f, 1}, UIArt::PANEL_BORDER, 2));
    _fillImg = &box.Add<Engine::Image>("Fill");
    // The fill is 14 smaller than the box in both directions, leaving a rim, and its radius of 25
    // is half its height, which rounds the ends fully.
    _fillImg->Size = {286, 50};
    _fillImg->SetSprite(UIArt::RoundedRect(286, 50, 25, {0.45f, 0.75f, 1.0f, 1}, {0.18f, 0.42f, 0.85f, 1}));
    auto& icon = box.Add<Engine::Image>("Icon");
    icon.SetSprite(UIArt::ExperienceIcon());
    icon.Size = {58, 58};
    icon.AnchoredPosition = {-124, 0};
    _countText = &box.Add<Engine::Text>("Count");
    _countText->Size = {230, 56};
    _countText->AnchoredPosition = {22, 0};
    _countText->SetFontSize(28);
    _countText->SetBold(true);
}

void UIExperienceTab::Init(GameManager& gameManager, UIManager&) {
    _gameManager = &gameManager;
    _experienceChanged =
        gameManager.onExperienceChanged.Subscribe([this](int experience) { Set(experience); });
    Set(gameManager.GameState().PlayerState.Experience);
}

void UIExperienceTab::OnShown() {
    if (_gameManager != nullptr) {
        Set(_gameManager->GameState().PlayerState.Experience);
    }
}

void UIExperienceTab::Set(int experience) {
    const int need = _actions.GetExperienceCountToNextLevel();
    // The casts keep the fraction: 50 of 200 gives 0.25, where integer division would give 0. A
    // requirement of zero or less shows a full bar and avoids the division.
    _fillImg->SetFillAmount(need > 0 ? static_cast<float>(experience) / static_cast<float>(need) : 1.0f);
    _countText->SetText(Helpers::NumberToString::Convert(experience) + "/" +
                        Helpers::NumberToString::Convert(need));
}

} // namespace Brannok::UI
