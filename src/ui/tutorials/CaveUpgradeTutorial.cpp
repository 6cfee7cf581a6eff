/*
 * Plays a fixed coroutine script over four targets, where each awaited step finishes before the
 * next begins.
 */
#include "ui/tutorials/CaveUpgradeTutorial.h"

namespace Brannok::UI {

CaveUpgradeTutorial::CaveUpgradeTutorial(Targets targets)
    : SpotlightTutorial("cave_upgrade_tutorial", BubbleTerms("cave_upgrade_tutorial", 4),
                        {targets.levelUpButton, targets.cavesButton}),
      _targets(std::move(targets)) {}

Engine::Task CaveUpgradeTutorial::Steps() {
    co_await Begin();
    co_await Spot(_targets.levelUpButton, 1.0f);
    Say(0);
    co_await Tap();
    HideBubbleNow(0);
    Reveal(_targets.cavesButton);
    co_await Point(1, _targets.cavesButton, 1.2f, Tween::Ease::OutSine);
    co_await Shrink(0.5f);
    Centre();
    // The cave tabs belong to the list that the caves button opens, so they are framed only after
    // Point has waited for its press.
    co_await Explain(2, _targets.caveTab, 0.5f);
    co_await Engine::Wait(0.35f);
    co_await Explain(3, _targets.nextCaveTab, 0.5f);
    co_await Release();
}

} // namespace Brannok::UI
