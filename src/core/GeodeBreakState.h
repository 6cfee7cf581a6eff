#pragma once

#include <string>

#include "core/RecordJson.h"

namespace Brannok {

// The geode breaking slots; empty ids when unused.
struct GeodeBreakState {
    // Geode placed in the main slot.
    std::string MainGeodeItemId;
    // Geode being broken now.
    std::string ActiveGeodeItemId;

    // The record's name in error messages.
    static constexpr const char* RECORD_NAME = "GeodeBreakState";
    // Visits every saved field with its key, in saved order.
    template <class Self, class Visit> static void Fields(Self& self, Visit&& visit) {
        visit("MainGeodeItemId", self.MainGeodeItemId);
        visit("ActiveGeodeItemId", self.ActiveGeodeItemId);
    }
    // Field-for-field equality.
    bool operator==(const GeodeBreakState&) const = default;
};

} // namespace Brannok
