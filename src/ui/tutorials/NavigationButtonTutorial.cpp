#include "ui/tutorials/NavigationButtonTutorial.h"

namespace Brannok::UI {

NavigationButtonTutorial::NavigationButtonTutorial(const std::string& tutorialId, Targets targets)
    : SpotlightTutorial(tutorialId, BubbleTerms(tutorialId, 2), {targets.button}),
      _targets(std::move(targets)) {}

Engine::Task NavigationButtonTutorial::Steps() {
    co_await Begin();
    co_await Spot(_targets.button, 1.0f);
    co_await Unlock(_targets.button);
    Say(0);
    co_await Press(_targets.button);
    co_await HideBubble(0);
    co_await Shrink(0.5f);
    co_await Spot(_targets.screenPart, 0.5f);
    Say(1);
    co_await Tap();
    co_await HideBubble(1);
    co_await Release();
}

} // namespace Brannok::UI
