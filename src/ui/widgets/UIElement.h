#pragma once

#include <string>

#include "platform/engine/Node.h"

namespace Brannok {
class GameManager;
class UIManager;
} // namespace Brannok

namespace Brannok::UI {

// A piece of the game interface that the UI manager initialises once the game state is loaded
// (screens, top tabs, pop-up panels).
class UIElement : public Engine::Node {
public:
    // Creates a detached element.
    explicit UIElement(std::string name) : Engine::Node(std::move(name)) {}
    // Called once by UIManager::Init, in its fixed order; the default does nothing.
    virtual void Init(GameManager& gameManager, UIManager& uiManager) {
        (void)gameManager;
        (void)uiManager;
    }
};

} // namespace Brannok::UI
