#pragma once

#include <vector>

#include "content/CaveLevelItemData.h"

namespace Brannok {

// What raising a cave from level L to L + 1 costs (stored as element L - 1 of the cave's levels).
struct CaveLevelData {
    // Items to hand in.
    std::vector<CaveLevelItemData> ItemsToUnlock;
    // Money to pay; 0 or less means none.
    int MineralsCountToUnlock = 0;
    // Experience to pay; 0 or less means none.
    int ExperienceCountToUnlock = 0;
};

} // namespace Brannok
