/*
 * Reveals two elements by their index, one second apart, so the order of the vector decides which
 * comes first.
 */
#include "ui/tutorials/SettingsButtonTutorial.h"

namespace Brannok::UI {

SettingsButtonTutorial::SettingsButtonTutorial(std::vector<TutorialTarget> elements)
    : RevealTutorial("main_buttons_tutorial", std::move(elements)) {}

Engine::Task SettingsButtonTutorial::Tutorial() {
    Reveal(0);
    co_await Engine::Wait(1.0f);
    Reveal(1);
    CompleteTutorial();
}

} // namespace Brannok::UI
