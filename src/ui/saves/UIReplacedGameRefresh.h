#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Node.h"

namespace Brannok {
class GameManager;
class UIManager;
} // namespace Brannok

namespace Brannok::UI {

// When another save takes the game's place (an import or a restore), puts the interface where a start
// with that save would: every open panel is put away (each read the old save when it opened), the
// elements tutorials reveal are shown or hidden by the new save's completed tutorials, the bar's buttons
// lock and unlock again and the cave screen is shown. The screens and tabs that follow the game manager's
// notifications refresh themselves. A node under the UI manager.
class UIReplacedGameRefresh : public Engine::Node {
public:
    // Listens to the game manager's replacements; both must outlive the node.
    UIReplacedGameRefresh(GameManager& gameManager, UIManager& uiManager);

private:
    void Refresh();

    UIManager& _uiManager;
    GameManager& _gameManager;
    Engine::Subscription _replaced;
};

} // namespace Brannok::UI
