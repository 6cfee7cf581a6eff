#pragma once

#include <string>

namespace Brannok {
class UIManager;
}

namespace Brannok::UI {

// Puts the game's tutorial objects into the UI manager's tutorial layer: one spotlight tutorial per
// tutorial id, each aimed at what it introduces (its revealed elements, its navigation button or panel).
class TutorialScene {
public:
    // Adds a tutorial under uiManager.Tutorials() for every id no tutorial there carries yet (a scripted
    // tutorial added before takes the id's place).
    static void Build(UIManager& uiManager);
    // The explanation a tutorial's bubble shows: its localisation term "Tutorials/" + id.
    static std::string BubbleText(const UIManager& uiManager, const std::string& tutorialId);
};

} // namespace Brannok::UI
