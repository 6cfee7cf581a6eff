#pragma once

#include <functional>

#include "ui/tutorials/SpotlightTutorial.h"

namespace Brannok::UI {

// Shown once the player holds dynamite: reveals the cave screen's quick slots, opened so their empty
// slots show, and explains them.
class QuickSlotsTabTutorial : public SpotlightTutorial {
public:
    // Builds the hidden tutorial "quick_slots_tab_tutorial" aimed at the quick slots (revealed here);
    // openSlots opens them when they are closed.
    QuickSlotsTabTutorial(TutorialTarget quickSlots, std::function<void()> openSlots);

protected:
    // start; open the slots; spot them (1.5 s) while revealing them; say; tap; release.
    Engine::Task Steps() override;

private:
    TutorialTarget _quickSlots;
    std::function<void()> _openSlots;
};

} // namespace Brannok::UI
