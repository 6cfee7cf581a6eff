/*
 * Explains the key strip until a tap, then waits for a press of the chests button.
 */
#include "ui/tutorials/KeyPanelTutorial.h"

namespace Brannok::UI {

KeyPanelTutorial::KeyPanelTutorial(Targets targets)
    : SpotlightTutorial("key_panel_tutorial", BubbleTerms("key_panel_tutorial", 2),
                        {targets.keysPanel, targets.chestsButton}),
      _targets(std::move(targets)) {}

Engine::Task KeyPanelTutorial::Steps() {
    co_await Begin();
    Reveal(_targets.keysPanel);
    // Revealed together with the strip, so the button is on its way in before the second bubble
    // points at it.
    Reveal(_targets.chestsButton);
    co_await Explain(0, _targets.keysPanel, 1.5f);
    co_await Point(1, _targets.chestsButton, 1.0f, Tween::Ease::OutSine);
    co_await Shrink(0.5f, Tween::Ease::OutSine);
    co_await Release();
}

} // namespace Brannok::UI
