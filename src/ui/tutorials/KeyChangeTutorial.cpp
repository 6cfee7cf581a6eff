/*
 * Waits for a press of the exchange button, then explains the panel it opens.
 */
#include "ui/tutorials/KeyChangeTutorial.h"

namespace Brannok::UI {

KeyChangeTutorial::KeyChangeTutorial(Targets targets)
    : SpotlightTutorial("change_key_tutorial", BubbleTerms("change_key_tutorial", 2),
                        {targets.changeKeyButton}),
      _targets(std::move(targets)) {}

Engine::Task KeyChangeTutorial::Steps() {
    co_await Begin();
    Reveal(_targets.changeKeyButton);
    co_await Point(0, _targets.changeKeyButton, 1.2f);
    // Leaves half a second between the press and the framing of the first offer, which is on the
    // opened panel.
    co_await Engine::Wait(0.5f);
    co_await Explain(1, _targets.firstOffer, 0.5f);
    co_await Engine::Wait(0.4f);
    co_await Release();
}

} // namespace Brannok::UI
