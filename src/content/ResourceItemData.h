#pragma once

#include "content/ItemData.h"

namespace Brannok {

struct CaveData;

// A resource dropped by blocks; stored, recycled, sold or crafted.
struct ResourceItemData : ItemData {
    // The cave the resource belongs to.
    const Brannok::CaveData* CaveData = nullptr;
    // Seconds to recycle one unit before bonuses.
    float RecyclingTime = 0;
    // Experience per second one unit adds when put into storage.
    float ExperiencePerSecond = 0;
};

} // namespace Brannok
