#include "ui/tutorials/QuickSlotsTabTutorial.h"

namespace Brannok::UI {

QuickSlotsTabTutorial::QuickSlotsTabTutorial(TutorialTarget quickSlots)
    : SpotlightTutorial("quick_slots_tab_tutorial", {"Tutorials/quick_slots_tab_tutorial/0"}, {quickSlots}),
      _quickSlots(std::move(quickSlots)) {}

Engine::Task QuickSlotsTabTutorial::Steps() {
    co_await Begin();
    Reveal(_quickSlots);
    co_await Spot(_quickSlots, 1.5f);
    Say(0);
    co_await Tap();
    co_await Release();
}

} // namespace Brannok::UI
