/*
 * Plays a tutorial that asks nothing of the player: one Reveal call, one frame, then completion
 * through the base class.
 */
#include "ui/tutorials/TopPanelTutorial.h"

namespace Brannok::UI {

TopPanelTutorial::TopPanelTutorial(std::vector<TutorialTarget> elements)
    : RevealTutorial("top_panel_tutorial", std::move(elements)) {}

Engine::Task TopPanelTutorial::Tutorial() {
    Reveal(0);
    co_await Engine::NextFrame();
    CompleteTutorial();
}

} // namespace Brannok::UI
