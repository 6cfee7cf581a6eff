/*
 * Walks the player through two stops of one spotlight: three tapped bubbles over a single framing
 * of the sockets, then one Explain() that moves on to the combine button.
 */
#include "ui/tutorials/RunePanelTutorial.h"

namespace Brannok::UI {

namespace {

// Doubles as the index of the combine button's bubble, so the constructor must ask for one term
// more than this: 3 + 1 = 4.
constexpr int SOCKET_BUBBLES = 3;

} // namespace

RunePanelTutorial::RunePanelTutorial(Targets targets)
    : SpotlightTutorial("rune_panel_tutorial", BubbleTerms("rune_panel_tutorial", 4), {targets.runeSockets}),
      _targets(std::move(targets)) {}

Engine::Task RunePanelTutorial::Steps() {
    co_await Begin();
    Reveal(_targets.runeSockets);
    Reveal(_targets.combineButton);
    co_await Engine::Wait(1.0f);
    co_await Spot(_targets.runeSockets, 1.0f);
    for (int k = 0; k < SOCKET_BUBBLES; ++k) {
        Say(k);
        co_await Tap();
        co_await HideBubble(k);
    }
    co_await Explain(SOCKET_BUBBLES, _targets.combineButton, 0.6f);
    co_await Shrink(0.6f);
    co_await Release();
}

} // namespace Brannok::UI
