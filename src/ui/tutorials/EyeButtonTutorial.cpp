/*
 * Reveals one button, then holds the script in Point until that button is pressed, and releases
 * the screen.
 */
#include "ui/tutorials/EyeButtonTutorial.h"

namespace Brannok::UI {

EyeButtonTutorial::EyeButtonTutorial(TutorialTarget eye)
    : SpotlightTutorial("eye_button_tutorial", BubbleTerms("eye_button_tutorial", 1), {eye}),
      _eye(std::move(eye)) {}

Engine::Task EyeButtonTutorial::Steps() {
    co_await Begin();
    Reveal(_eye);
    co_await Point(0, _eye, 1.5f);
    co_await Release();
}

} // namespace Brannok::UI
