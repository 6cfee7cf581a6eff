/*
 * One script shared by several navigation buttons, told apart by the id and targets passed in.
 */
#include "ui/tutorials/NavigationButtonTutorial.h"

namespace Brannok::UI {

NavigationButtonTutorial::NavigationButtonTutorial(const std::string& tutorialId, Targets targets)
    : SpotlightTutorial(tutorialId, BubbleTerms(tutorialId, 2), {targets.button}),
      _targets(std::move(targets)) {}

Engine::Task NavigationButtonTutorial::Steps() {
    co_await Begin();
    co_await UnlockAndPoint(0, _targets.button, 1.0f);
    co_await Shrink(0.5f);
    // Comes after the awaited press, because the screen part is on the screen the button opens.
    co_await Explain(1, _targets.screenPart, 0.5f);
    co_await Release();
}

} // namespace Brannok::UI
