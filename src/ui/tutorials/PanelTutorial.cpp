/*
 * Frames one control and explains it until a tap; the same control must be on screen for the
 * start.
 */
#include "ui/tutorials/PanelTutorial.h"

namespace Brannok::UI {

PanelTutorial::PanelTutorial(const std::string& tutorialId, TutorialTarget control)
    : SpotlightTutorial(tutorialId, {"Tutorials/" + tutorialId}, {control}), _control(std::move(control)) {}

Engine::Task PanelTutorial::Steps() {
    co_await Begin();
    co_await Explain(0, _control, 1.0f);
    co_await Release();
}

} // namespace Brannok::UI
