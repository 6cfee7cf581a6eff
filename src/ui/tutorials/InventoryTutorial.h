#pragma once

#include "ui/tutorials/SpotlightTutorial.h"

namespace Brannok::UI {

// Follows the navigation bar's tutorial: unlocks the inventory button and waits for it, then walks the
// inventory screen: its pages, the backpack, the resources page (waiting for its tab), the storage and the
// craft buttons.
class InventoryTutorial : public SpotlightTutorial {
public:
    // What the tutorial points at.
    struct Targets {
        TutorialTarget inventoryButton; // the navigation bar's inventory button
        TutorialTarget categories;      // the row of the inventory's page tabs
        TutorialTarget backpackButton;  // the backpack page's tab
        TutorialTarget resourcesButton; // the resources page's tab
        TutorialTarget storageButton;   // the resources page's storage button
        TutorialTarget craftButton;     // the resources page's craft button
    };

    // Builds the hidden tutorial "inventory_tutorial".
    explicit InventoryTutorial(Targets targets);

protected:
    // The seventeen steps: start; spot and unlock the inventory button; say 0 and wait for it; shrink; say 1
    // at the pages; spot the backpack, say 2; spot the resources tab, say 3 and wait for it; spot the
    // storage, say 4; spot the craft button, say 5; shrink; full screen.
    Engine::Task Steps() override;

private:
    Targets _targets;
};

} // namespace Brannok::UI
