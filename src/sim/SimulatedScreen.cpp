/*
 * Passes a tutorial the game wants to show on to the model, which completes it at once.
 */
#include "sim/SimulatedScreen.h"

#include "sim/SimulatedTutorials.h"

namespace Brannok {

SimulatedScreen::SimulatedScreen(SimulatedTutorials& tutorials) : _tutorials(tutorials) {}

bool SimulatedScreen::StartTutorial(const std::string& id) {
    return _tutorials.Start(id);
}

} // namespace Brannok
