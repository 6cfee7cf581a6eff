/*
 * Asks whether to quit and routes the answer. The constructor leaves the texts blank; Init
 * translates them and subscribes the clicks, so it has to run before the panel is of use. The
 * green button and the backdrop both end in Close, the backdrop without a sound, while the red
 * button asks the application to quit and does not close the panel.
 */
#include "ui/panels/UIQuitPanel.h"

#include "platform/engine/Application.h"
#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 WINDOW_SIZE{620, 360};
constexpr Engine::Vec2 BUTTON_SIZE{260, 90};
constexpr float BUTTON_Y = -100;

// The button needs a child named "Text" that really is an Engine::Text, since the static cast does
// not check it.
void Label(Engine::Button& button, const Localization::Localization& localization, const char* term) {
    static_cast<Engine::Text*>(button.Find("Text"))->SetText(localization.Translate(term));
}

} // namespace

UIQuitPanel::UIQuitPanel() : UIPanelBase(NAME) {
    Engine::Node& window = BuildWindow(WINDOW_SIZE);
    _question = &UIBuilder::AddText(window, "Question", "", {0, 60}, {WINDOW_SIZE.x - 70, 140}, 40,
                                    UIArt::TEXT_LIGHT, true);
    _keepPlayingButton = &UIBuilder::AddButton(window, "KeepPlayingButton", "", {-140, BUTTON_Y}, BUTTON_SIZE,
                                               UIArt::BUTTON_GREEN);
    _quitButton =
        &UIBuilder::AddButton(window, "QuitButton", "", {140, BUTTON_Y}, BUTTON_SIZE, UIArt::BUTTON_RED);
}

void UIQuitPanel::Init(GameManager&, UIManager& uiManager) {
    _uiManager = &uiManager;
    const Localization::Localization& localization = uiManager.GetLocalization();
    _question->SetText(localization.Translate("Quit/question"));
    Label(*_keepPlayingButton, localization, "Quit/keep_playing");
    Label(*_quitButton, localization, "Quit/quit");
    // Lets Init run again without leaving two handlers on a button.
    _clicks.Clear();
    _clicks.Add(_keepPlayingButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        Close();
    }));
    _clicks.Add(Backdrop().onClick.Subscribe([this] { Close(); }));
    _clicks.Add(_quitButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        Engine::Application::Quit();
    }));
}

} // namespace Brannok::UI
