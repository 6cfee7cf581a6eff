/*
 * Steps the graphics quality held in the game state and shows it as translated text. No copy of
 * the quality is kept here: a click reads it from the game manager, works out the neighbour,
 * writes it back through Apply and redraws. Language events are heard only between OnShown and
 * OnHidden, so each showing starts with a Refresh to catch up.
 */
#include "ui/settings/UIGraphicsSelectionTab.h"

#include "core/GameManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/settings/UILanguageSelectionTab.h"

namespace Brannok::UI {

namespace {

// Next and Previous step through the enum as the values 0 to this count minus 1, so a new quality
// must keep the values contiguous and raise the count.
constexpr int GRAPHICS_QUALITY_COUNT = 2; // Low and High

} // namespace

UIGraphicsSelectionTab::UIGraphicsSelectionTab() : UISelectionRow("GraphicsSelectionTab") {}

void UIGraphicsSelectionTab::Init(GameManager& gameManager, UILanguageSelectionTab& languageTab,
                                  Localization::Localization& localization) {
    _gameManager = &gameManager;
    _languageTab = &languageTab;
    _localization = &localization;
    _graphicsQualityCount = GRAPHICS_QUALITY_COUNT;
    _clicks.Clear();
    _clicks.Add(NextButton().onClick.Subscribe([this] { Next(); }));
    _clicks.Add(PreviousButton().onClick.Subscribe([this] { Previous(); }));
    // If the row was shown before Init, OnShown returned early for want of a language tab; this
    // call makes up the subscription and the texts.
    if (ActiveInHierarchy()) {
        OnShown();
    }
}

void UIGraphicsSelectionTab::Next() {
    const int current = static_cast<int>(_gameManager->GameState().GraphicsQuality);
    Apply(current + 1 >= _graphicsQualityCount ? 0 : current + 1);
}

void UIGraphicsSelectionTab::Previous() {
    const int current = static_cast<int>(_gameManager->GameState().GraphicsQuality);
    // With 2 qualities, 0 gives 0 - 1 < 0 and wraps to 1.
    Apply(current - 1 < 0 ? _graphicsQualityCount - 1 : current - 1);
}

void UIGraphicsSelectionTab::Apply(int quality) {
    _gameManager->SetGraphicsQuality(static_cast<GraphicsQuality>(quality));
    Refresh();
}

void UIGraphicsSelectionTab::Refresh() {
    if (_gameManager == nullptr || !_gameManager->HasGameState()) {
        return;
    }
    Label().SetText(_localization->Translate("Settings/graphics"));
    const bool high = _gameManager->GameState().GraphicsQuality == GraphicsQuality::High;
    Value().SetText(_localization->Translate(high ? "Settings/graphics_high" : "Settings/graphics_low"));
}

void UIGraphicsSelectionTab::OnShown() {
    Engine::Node::OnShown();
    if (_languageTab == nullptr) {
        return;
    }
    _languageChanged = _languageTab->onLanguageChanged.Subscribe([this] { Refresh(); });
    Refresh();
}

void UIGraphicsSelectionTab::OnHidden() {
    Engine::Node::OnHidden();
    _languageChanged.Reset();
}

} // namespace Brannok::UI
