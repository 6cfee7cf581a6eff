#pragma once

#include <functional>

#include "ui/UIManager.h"

namespace Brannok {

class GameScene;
class ScriptDriver;

namespace UI {

// Puts the game's interface on the canvas for a game scene: builds the UI manager, lets the caller
// register the screens, tabs and panels of the other features, and once the scene has loaded the game
// initialises the interface and clears the launch cover. With a script driver it also adds the
// tutorial and screen commands.
class UIGameStarter {
public:
    // Builds the manager under the canvas now; register(ui) runs at once, Init when the game is loaded.
    static UIManager& Start(Engine::Node& canvas, GameScene& scene, UIManager::Services services,
                            ScriptDriver* script, const std::function<void(UIManager&)>& registerFeatures);
};

} // namespace UI
} // namespace Brannok
