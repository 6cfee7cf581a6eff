#pragma once

#include <string>

namespace Brannok {

// A moment of the simulated player's progress worth naming, with when it happened.
struct Milestone {
    std::string name;   // "first level-up", "cave 3 opened", "first rebirth", "rebirth 2", ...
    double seconds = 0; // game time since the start

    bool operator==(const Milestone&) const = default;
};

} // namespace Brannok
