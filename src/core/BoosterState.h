#pragma once

#include <string>

#include "core/RecordJson.h"
#include "platform/secure/SecureInt.h"

namespace Brannok {

// A booster that is running.
struct BoosterState {
    // Booster item definition id.
    std::string Id;
    // Trusted time at which the booster was activated.
    Toolkit::SecureInt ActiveTimestamp;

    // The record's name in error messages.
    static constexpr const char* RECORD_NAME = "BoosterState";
    // Visits every saved field with its key, in saved order.
    template <class Self, class Visit> static void Fields(Self& self, Visit&& visit) {
        visit("Id", self.Id);
        visit("ActiveTimestamp", self.ActiveTimestamp);
    }
    // Field-for-field equality of the plain values.
    bool operator==(const BoosterState&) const = default;
};

} // namespace Brannok
