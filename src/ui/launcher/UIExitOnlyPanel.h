#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "ui/panels/UIPanelBase.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Brannok::UI {

// A launcher panel that explains why the game cannot start and offers only one way on: its exit button
// quits the application. Closing it (Esc) quits too, so it can never leave the player on a dead screen.
class UIExitOnlyPanel : public UIPanelBase {
public:
    // Builds the hidden panel with the (translated) description and exit label; "\n" typed as two
    // characters becomes a line break.
    UIExitOnlyPanel(std::string name, const std::string& description, const std::string& exitLabel);

    // Shows the panel.
    void Show() { Open(); }
    // Quits the application.
    void Close() override;

    // The description text.
    Engine::Text& Description() const { return *_description; }
    // The exit button.
    Engine::Button& ExitButton() const { return *_exitButton; }

private:
    Engine::Text* _description = nullptr;
    Engine::Button* _exitButton = nullptr;
    Engine::Subscription _exitClick;
};

} // namespace Brannok::UI
