/*
 * Builds the new-version notice and connects its download button to the store callback given at
 * construction. The constructor leaves the texts empty; RefreshTexts fills them with translations.
 */
#include "ui/version/UINewVersionPanel.h"

#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/panels/UIInfoPanel.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 WINDOW_SIZE{640, 500};

} // namespace

UINewVersionPanel::UINewVersionPanel(std::function<void()> openStorePage)
    : UITitledPanel("NewVersionPanel", WINDOW_SIZE, "NewVersion/title"),
      _openStorePage(std::move(openStorePage)) {
    _description = &UIBuilder::AddText(Window(), "Description", "", {0, 20}, {WINDOW_SIZE.x - 70, 240}, 32);
    _downloadButton =
        &UIBuilder::AddButton(Window(), "DownloadButton", "", {0, -175}, {360, 90}, UIArt::BUTTON_GREEN);
    // An empty callback hides the button. The click handler calls the callback unchecked, and
    // calling an empty std::function throws, so the two belong together.
    _downloadButton->SetActive(static_cast<bool>(_openStorePage));
}

void UINewVersionPanel::Init(GameManager& gameManager, UIManager& uiManager) {
    UITitledPanel::Init(gameManager, uiManager);
    _clicks.Add(_downloadButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        _openStorePage();
        Close();
    }));
}

void UINewVersionPanel::RefreshTexts() {
    UITitledPanel::RefreshTexts();
    // The translated text carries its line breaks in an encoded form, which is expanded before
    // display.
    _description->SetText(UIInfoPanel::ExpandLineBreaks(Translate("Info/new_version_description")));
    static_cast<Engine::Text*>(_downloadButton->Find("Text"))->SetText(Translate("NewVersion/download"));
}

} // namespace Brannok::UI
