/*
 * Offers the player retry, offline play or exit, and runs the callback that belongs to the choice.
 * Show stores both callbacks before opening; the two buttons and Close lead to Choose, which uses
 * them up, so each opening needs a new Show. Exit quits directly and leaves the callbacks alone.
 */
#include "ui/launcher/UINoInternetConnectionPanel.h"

#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Button.h"
#include "platform/engine/Text.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/panels/UIInfoPanel.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 WINDOW_SIZE{640, 620};
constexpr Engine::Vec2 BUTTON_SIZE{280, 90};

} // namespace

UINoInternetConnectionPanel::UINoInternetConnectionPanel(const Texts& texts)
    : UIPanelBase("NoInternetConnectionPanel") {
    Engine::Node& window = BuildWindow(WINDOW_SIZE);
    _description =
        &UIBuilder::AddText(window, "Description", UIInfoPanel::ExpandLineBreaks(texts.description), {0, 130},
                            {WINDOW_SIZE.x - 70, 300}, 32);
    _retryButton = &UIBuilder::AddButton(window, "RetryButton", texts.retry, {-150, -110}, BUTTON_SIZE,
                                         UIArt::BUTTON_BLUE);
    _playOfflineButton = &UIBuilder::AddButton(window, "PlayOfflineButton", texts.playOffline, {150, -110},
                                               BUTTON_SIZE, UIArt::BUTTON_GREEN);
    _exitButton =
        &UIBuilder::AddButton(window, "ExitButton", texts.exit, {0, -225}, BUTTON_SIZE, UIArt::BUTTON_RED);
    _clicks.Add(_retryButton->onClick.Subscribe([this] { Choose(_retry); }));
    _clicks.Add(_playOfflineButton->onClick.Subscribe([this] { Choose(_playOffline); }));
    _clicks.Add(_exitButton->onClick.Subscribe([] { Engine::Application::Quit(); }));
}

void UINoInternetConnectionPanel::Show(std::function<void()> retry, std::function<void()> playOffline) {
    _retry = std::move(retry);
    _playOffline = std::move(playOffline);
    Open();
}

void UINoInternetConnectionPanel::Close() {
    Choose(_retry);
}

void UINoInternetConnectionPanel::Choose(std::function<void()>& choice) {
    if (!IsOpened()) {
        return;
    }
    // Since choice refers to _retry or _playOffline, it must be moved out before both are cleared.
    const std::function<void()> chosen = std::exchange(choice, nullptr);
    _retry = nullptr;
    _playOffline = nullptr;
    // The base version is called because this class's Close would enter Choose again while the
    // panel is still open.
    UIPanelBase::Close();
    // Runs last, so a callback that calls Show again keeps its new callbacks. An empty one is
    // skipped, as calling it would throw.
    if (chosen) {
        chosen();
    }
}

} // namespace Brannok::UI
