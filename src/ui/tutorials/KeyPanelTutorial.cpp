#include "ui/tutorials/KeyPanelTutorial.h"

namespace Brannok::UI {

KeyPanelTutorial::KeyPanelTutorial(Targets targets)
    : SpotlightTutorial("key_panel_tutorial", BubbleTerms("key_panel_tutorial", 2),
                        {targets.keysPanel, targets.chestsButton}),
      _targets(std::move(targets)) {}

Engine::Task KeyPanelTutorial::Steps() {
    co_await Begin();
    Reveal(_targets.keysPanel);
    Reveal(_targets.chestsButton);
    co_await Spot(_targets.keysPanel, 1.5f);
    Say(0);
    co_await Tap();
    co_await HideBubble(0);
    co_await Spot(_targets.chestsButton, 1.0f, Tween::Ease::OutSine);
    Say(1);
    co_await Press(_targets.chestsButton);
    co_await HideBubble(1);
    co_await Shrink(0.5f, Tween::Ease::OutSine);
    co_await Release();
}

} // namespace Brannok::UI
