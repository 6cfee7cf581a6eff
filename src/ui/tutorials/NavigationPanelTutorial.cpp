#include "ui/tutorials/NavigationPanelTutorial.h"

namespace Brannok::UI {

NavigationPanelTutorial::NavigationPanelTutorial(std::vector<TutorialTarget> elements)
    : RevealTutorial("navigation_panel_tutorial", std::move(elements)) {}

Engine::Task NavigationPanelTutorial::Tutorial() {
    // Needs at least one element: Reveal reads index 0 with at(), which throws on an empty list.
    Reveal(0);
    co_await Engine::Wait(1.0f);
    CompleteTutorial();
}

} // namespace Brannok::UI
