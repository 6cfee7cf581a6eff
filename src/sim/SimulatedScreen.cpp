/*
 * Keeps deadlines in game seconds and compares the runtime's clock with them, letting the playing
 * tutorial take the player off the cave screen too.
 */
#include "sim/SimulatedScreen.h"

#include <algorithm>

#include "platform/engine/Runtime.h"
#include "sim/SimulatedTutorials.h"

namespace Brannok {

SimulatedScreen::SimulatedScreen(const Engine::Runtime& runtime, SimulatedTutorials& tutorials)
    : _runtime(runtime), _tutorials(tutorials) {}

double SimulatedScreen::Now() const {
    return _runtime.Time();
}

void SimulatedScreen::Busy(double seconds, bool leavesCave) {
    // Errands queue up: at 10 s with _busyUntil at 12, a 3 s panel ends at 15. Only the end is
    // stored, so the panel counts as open from 10 on.
    const double start = std::max(Now(), _busyUntil);
    _busyUntil = start + std::max(0.0, seconds);
    (leavesCave ? _awayUntil : _panelUntil) = _busyUntil;
}

bool SimulatedScreen::IsBusy() const {
    return Now() < _busyUntil;
}

bool SimulatedScreen::IsCaveScreenShown() const {
    return Now() >= _awayUntil && !_tutorials.LeavesCaveScreen();
}

bool SimulatedScreen::HaveOverlayPanel() const {
    return Now() < _panelUntil;
}

bool SimulatedScreen::IsTutorialPlaying() const {
    return _tutorials.IsPlaying();
}

bool SimulatedScreen::StartTutorial(const std::string& id) {
    return _tutorials.Start(id);
}

} // namespace Brannok
