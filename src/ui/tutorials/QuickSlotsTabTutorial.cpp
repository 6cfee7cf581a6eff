/*
 * Opens and frames the quick slots, then explains them in one bubble.
 */
#include "ui/tutorials/QuickSlotsTabTutorial.h"

namespace Brannok::UI {

QuickSlotsTabTutorial::QuickSlotsTabTutorial(TutorialTarget quickSlots, std::function<void()> openSlots)
    : SpotlightTutorial("quick_slots_tab_tutorial", BubbleTerms("quick_slots_tab_tutorial", 1), {quickSlots}),
      _quickSlots(std::move(quickSlots)), _openSlots(std::move(openSlots)) {}

Engine::Task QuickSlotsTabTutorial::Steps() {
    co_await Begin();
    // The callback is optional; calling an empty std::function would throw. It runs before Spot so
    // that the spotlight frames the slots already opened.
    if (_openSlots) {
        _openSlots();
    }
    Reveal(_quickSlots);
    co_await Spot(_quickSlots, 1.5f);
    Say(0);
    co_await Tap();
    co_await Release();
}

} // namespace Brannok::UI
