#pragma once

#include <functional>
#include <string>

#include "platform/engine/Event.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Brannok::UI {

// Shown when no trusted time has come within 15 seconds. It explains what playing offline holds back and
// offers three ways on: Retry (ask for the time again and keep waiting), Play offline (start the game
// without it) and Exit (quit). Closing it (Esc) is Retry, so it never leaves the player on a dead screen.
class UINoInternetConnectionPanel : public UIPanelBase {
public:
    // The term of the description, under "Info/".
    static constexpr const char* DESCRIPTION_KEY = "no_internet_connection";

    // The panel's texts, already translated.
    struct Texts {
        std::string
            description; // "Info/no_internet_connection"; "\n" typed as two characters breaks the line
        std::string retry = "Retry";              // "Launcher/retry"
        std::string playOffline = "Play offline"; // "Launcher/play_offline"
        std::string exit = "Exit";                // "Launcher/exit"
    };

    // Builds the hidden panel with the texts.
    explicit UINoInternetConnectionPanel(const Texts& texts);

    // Shows the panel; the choice made closes it and runs retry or playOffline.
    void Show(std::function<void()> retry, std::function<void()> playOffline);
    // Closes the panel as Retry does.
    void Close() override;

    // The description text.
    Engine::Text& Description() const { return *_description; }
    // The Retry button.
    Engine::Button& RetryButton() const { return *_retryButton; }
    // The Play offline button.
    Engine::Button& PlayOfflineButton() const { return *_playOfflineButton; }
    // The Exit button.
    Engine::Button& ExitButton() const { return *_exitButton; }

private:
    // Closes the panel, then runs the choice (kept until then: it may be the last owner of itself).
    void Choose(std::function<void()>& choice);

    Engine::Text* _description = nullptr;
    Engine::Button* _retryButton = nullptr;
    Engine::Button* _playOfflineButton = nullptr;
    Engine::Button* _exitButton = nullptr;
    std::function<void()> _retry;
    std::function<void()> _playOffline;
    Engine::SubscriptionBag _clicks;
};

} // namespace Brannok::UI
