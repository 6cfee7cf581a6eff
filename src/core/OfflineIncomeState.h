#pragma once

#include <cstdint>
#include <vector>

#include "core/ResourceItemState.h"

namespace Brannok {

// What was earned while the player was away; built once per start and never saved.
struct OfflineIncomeState {
    // Seconds counted as offline, after the cap.
    float OfflineTime = 0.0f;
    // The cap that applied, in seconds.
    float MaxOfflineTime = 0.0f;
    // Money earned.
    std::int32_t Minerals = 0;
    // Experience earned.
    std::int32_t Experience = 0;
    // Resources earned, one entry per block-table row.
    std::vector<ResourceItemState> Resources;
    // Common keys earned.
    std::int32_t CommonKey = 0;
    // Rare keys earned.
    std::int32_t RareKey = 0;
    // Epic keys earned.
    std::int32_t EpicKey = 0;
    // Mythical keys earned.
    std::int32_t MythicalKey = 0;
    // Legendary keys earned.
    std::int32_t LegendaryKey = 0;

    // Keys earned over all rarities.
    std::int32_t KeyCount() const { return CommonKey + RareKey + EpicKey + MythicalKey + LegendaryKey; }
};

} // namespace Brannok
