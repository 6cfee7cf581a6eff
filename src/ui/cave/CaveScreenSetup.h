#pragma once

namespace Brannok {
class UIManager;
}

namespace Brannok::UI {

class CaveActions;
class UICaveScreen;

// Puts the cave screen and its companions into the game: the screen itself, the money and experience
// tabs of the top bar and the cave selection and cave upgrade panels. Call before UIManager::Init.
class CaveScreenSetup {
public:
    // Registers the screen, the two tabs and the two panels on the UI manager; the actions must outlive
    // them. Returns the screen (the cave controller's presentation is made over it).
    static UICaveScreen& Register(UIManager& uiManager, CaveActions& actions);
};

} // namespace Brannok::UI
