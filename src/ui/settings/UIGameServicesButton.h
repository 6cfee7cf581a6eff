#pragma once

#include <functional>

#include "platform/engine/Event.h"
#include "platform/engine/Node.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Brannok {
class GameManager;
class UIManager;
} // namespace Brannok

namespace Brannok::UI {

// The game-services button of the settings: it shows whether the player is signed in to the game services
// (a bright button when signed in, a dim one when not) and opens the player's leaderboards.
class UIGameServicesButton : public Engine::Node {
public:
    // Builds the button of the size.
    explicit UIGameServicesButton(Engine::Vec2 size);

    // Takes the button and attaches the click, which runs openLeaderboards.
    void Init(GameManager& gameManager, UIManager& uiManager, std::function<void()> openLeaderboards);
    // Shows the sign-in state in the current language.
    void UpdateVisual(bool signedIn);

    // The button.
    Engine::Button& Button() const { return *_button; }

private:
    UIManager* _uiManager = nullptr;
    Engine::Button* _button = nullptr;
    Engine::Text* _text = nullptr;
    Engine::Subscription _click;
};

} // namespace Brannok::UI
