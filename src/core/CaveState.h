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

    // The saved object (or its plain view), fields in declared order.
    Json ToJson(JsonForm form = JsonForm::Saved) const;
    // Reads a saved object; throws std::invalid_argument when it has the wrong shape.
    static CaveState FromJson(const Json& j);
    // Field-for-field equality of the plain values.
    bool operator==(const CaveState&) const = default;
};

} // namespace Brannok
