#pragma once

#include <string>

#include "core/RecordJson.h"
#include "platform/secure/SecureInt.h"

namespace Brannok {

// The player's level of one rebirth upgrade.
struct RebirthUpgradeState {
    // Rebirth upgrade id.
    std::string Id;
    // Levels bought (0 = not bought).
    Toolkit::SecureInt Level;

    // The saved object (or its plain view) {Id, Level}.
    Json ToJson(JsonForm form = JsonForm::Saved) const;
    // Reads a saved object; throws std::invalid_argument when it has the wrong shape.
    static RebirthUpgradeState FromJson(const Json& j);
    // Field-for-field equality of the plain values.
    bool operator==(const RebirthUpgradeState&) const = default;
};

} // namespace Brannok
