#pragma once

#include "ui/tutorials/SpotlightTutorial.h"

namespace Brannok::UI {

// Shown once the player holds dynamite: reveals the cave screen's quick slots and explains them.
class QuickSlotsTabTutorial : public SpotlightTutorial {
public:
    // Builds the hidden tutorial "quick_slots_tab_tutorial" aimed at the quick slots (revealed here).
    explicit QuickSlotsTabTutorial(TutorialTarget quickSlots);

protected:
    // start; spot the quick slots (1.5 s) while revealing them; say; tap; release.
    Engine::Task Steps() override;

private:
    TutorialTarget _quickSlots;
};

} // namespace Brannok::UI
