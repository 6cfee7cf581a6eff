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
    co_await Spot(_targets.cavesButton, 1.2f, Tween::Ease::OutSine);
    Say(1);
    co_await Press(_targets.cavesButton);
    co_await HideBubble(1);
    co_await Shrink(0.5f);
    Centre();
    co_await Spot(_targets.caveTab, 0.5f);
    Say(2);
    co_await Tap();
    co_await HideBubble(2);
    co_await Engine::Wait(0.35f);
    co_await Spot(_targets.nextCaveTab, 0.5f);
    Say(3);
    co_await Tap();
    co_await HideBubble(3);
    co_await Release();
}

} // namespace Brannok::UI
