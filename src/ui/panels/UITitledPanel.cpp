/*
 * Gives a panel a translated title and a close button. Init wires the clicks and calls
 * RefreshTexts, and Open calls it again, so texts follow the current language at each opening.
 * Subclasses that fill their content in RefreshTexts are refreshed at the same two moments.
 */
#include "ui/panels/UITitledPanel.h"

#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

namespace {

constexpr float TITLE_HEIGHT = 70;
constexpr Engine::Vec2 CLOSE_SIZE{76, 70};

} // namespace

UITitledPanel::UITitledPanel(std::string name, Engine::Vec2 windowSize, std::string titleTerm)
    : UIPanelBase(std::move(name)), _windowSize(windowSize), _titleTerm(std::move(titleTerm)) {
    Engine::Node& window = BuildWindow(windowSize);
    // Offsets count from the window's centre, so this is 50 below its top edge.
    const float top = windowSize.y / 2 - 50;
    _title = &UIBuilder::AddText(window, "Title", "", {-30, top}, {windowSize.x - 200, TITLE_HEIGHT}, 42,
                                 UIArt::GOLD, true);
    _closeButton = &UIBuilder::AddButton(window, "CloseButton", "X", {windowSize.x / 2 - 60, top}, CLOSE_SIZE,
                                         UIArt::BUTTON_RED);
}

void UITitledPanel::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
    _clicks.Clear();
    _clicks.Add(_closeButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        Close();
    }));
    _clicks.Add(Backdrop().onClick.Subscribe([this] { Close(); }));
    RefreshTexts();
}

void UITitledPanel::Open() {
    // Done before the panel is activated, so it does not appear with old texts.
    RefreshTexts();
    UIPanelBase::Open();
}

void UITitledPanel::RefreshTexts() {
    _title->SetText(Translate(_titleTerm));
}

// Before Init there is no UI manager, and the term itself comes back.
std::string UITitledPanel::Translate(const std::string& term) const {
    return _uiManager != nullptr ? _uiManager->GetLocalization().Translate(term) : term;
}

} // namespace Brannok::UI
