/*
 * Builds a window with a description and an exit button, where both the button and Close end the
 * application. The window is made in the constructor, so the texts must be ready by then.
 */
#include "ui/launcher/UIExitOnlyPanel.h"

#include "platform/engine/Application.h"
#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/panels/UIInfoPanel.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 WINDOW_SIZE{620, 460};

} // namespace

UIExitOnlyPanel::UIExitOnlyPanel(std::string name, const std::string& description,
                                 const std::string& exitLabel)
    : UIPanelBase(std::move(name)) {
    Engine::Node& window = BuildWindow(WINDOW_SIZE);
    _description = &UIBuilder::AddText(window, "Description", UIInfoPanel::ExpandLineBreaks(description),
                                       {0, 50}, {WINDOW_SIZE.x - 70, 280}, 34);
    _exitButton =
        &UIBuilder::AddButton(window, "ExitButton", exitLabel, {0, -150}, {250, 90}, UIArt::BUTTON_RED);
    _exitClick = _exitButton->onClick.Subscribe([] { Engine::Application::Quit(); });
}

// The base Close is not called, so a request to close the panel goes straight to quitting with no
// fade first.
void UIExitOnlyPanel::Close() {
    Engine::Application::Quit();
}

} // namespace Brannok::UI
