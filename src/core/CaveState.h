#pragma once

#include <cstdint>
#include <string>

#include "core/RecordJson.h"
#include "platform/secure/SecureInt.h"

namespace Brannok {

// Progress in one opened cave.
struct CaveState {
    // Cave id ("C001" ...).
    std::string Id;
    // Upgrade level of the cave; set to 1 by whoever opens the cave.
    Toolkit::SecureInt Level;
    // Block-health multiplier, raised with depth and reset by rebirth.
    float DifficultyMultiplier = 1.0f;
    // Kept in the save; no rule reads it.
    std::int32_t PrizeCount = 0;
    // Deepest depth of earlier lives; depth prizes are paid only beyond it.
    std::int32_t MaxDepth = 0;
    // Blocks destroyed in this cave in this life.
    std::int32_t CurrentDepth = 0;

    // The record's name in error messages.
    static constexpr const char* RECORD_NAME = "CaveState";
    // Visits every saved field with its key, in saved order.
    template <class Self, class Visit> static void Fields(Self& self, Visit&& visit) {
        visit("Id", self.Id);
        visit("Level", self.Level);
        visit("DifficultyMultiplier", self.DifficultyMultiplier);
        visit("PrizeCount", self.PrizeCount);
        visit("MaxDepth", self.MaxDepth);
        visit("CurrentDepth", self.CurrentDepth);
    }
    // Field-for-field equality of the plain values.
    bool operator==(const CaveState&) const = default;
};

} // namespace Brannok
