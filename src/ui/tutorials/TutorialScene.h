#pragma once

namespace Brannok {
class UIManager;
}

namespace Brannok::UI {

// Puts the game's scripted tutorials into the UI manager's tutorial layer, each given the elements it
// points at (found through the UI manager when a step needs them, so screens and panels may add their
// elements at any time before that).
class TutorialScene {
public:
    // Adds every scripted tutorial whose id no tutorial of the layer carries yet (one added before takes
    // the id's place).
    static void Build(UIManager& uiManager);
};

} // namespace Brannok::UI
