#include "ui/tutorials/PanelTutorial.h"

namespace Brannok::UI {

PanelTutorial::PanelTutorial(const std::string& tutorialId, TutorialTarget control)
    : SpotlightTutorial(tutorialId, {"Tutorials/" + tutorialId}, {control}), _control(std::move(control)) {}

Engine::Task PanelTutorial::Steps() {
    co_await Begin();
    co_await Spot(_control, 1.0f);
    Say(0);
    co_await Tap();
    co_await HideBubble(0);
    co_await Release();
}

} // namespace Brannok::UI
