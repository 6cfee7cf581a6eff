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

    // The record's name in error messages.
    static constexpr const char* RECORD_NAME = "RebirthUpgradeState";
    // Visits every saved field with its key, in saved order.
    template <class Self, class Visit> static void Fields(Self& self, Visit&& visit) {
        visit("Id", self.Id);
        visit("Level", self.Level);
    }
    // Field-for-field equality of the plain values.
    bool operator==(const RebirthUpgradeState&) const = default;
};

} // namespace Brannok
