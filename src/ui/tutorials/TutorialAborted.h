#pragma once

#include <stdexcept>
#include <string>

namespace Brannok::UI {

// Thrown by a tutorial step whose element cannot be reached (not built, not shown, closed meanwhile);
// the tutorial catches it, ends and logs the reason, so the player is never left under its spotlight.
class TutorialAborted : public std::runtime_error {
public:
    // The reason, as the log shows it ("the tasks panel's first task is not on screen").
    explicit TutorialAborted(const std::string& reason) : std::runtime_error(reason) {}
};

} // namespace Brannok::UI
