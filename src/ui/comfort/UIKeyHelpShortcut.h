#pragma once

#include "platform/engine/Node.h"

namespace Brannok {
class UIManager;
}

namespace Brannok::UI {

// Opens the key help on F1 or "?" and closes it on a second press; no other panel is shut and nothing
// opens while a tutorial holds the screen (its hand would be covered). A node under the UI manager.
class UIKeyHelpShortcut : public Engine::Node {
public:
    // Watches the keys for the manager's key help panel; the manager must outlive it.
    explicit UIKeyHelpShortcut(UIManager& uiManager);

    // Opens or closes the key help when F1 or "?" was pressed this frame.
    void Update(float dt) override;

private:
    UIManager& _uiManager;
};

} // namespace Brannok::UI
