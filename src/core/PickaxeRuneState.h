#pragma once

#include <string>

#include "core/RecordJson.h"
#include "platform/secure/SecureInt.h"

namespace Brannok {

// A rune placed in a pickaxe socket.
struct PickaxeRuneState {
    // Rune item id (empty for an empty socket read back from a save).
    std::string Id;
    // Upgrade level of the placed rune.
    Toolkit::SecureInt Level;

    // The record's name in error messages.
    static constexpr const char* RECORD_NAME = "PickaxeRuneState";
    // Visits every saved field with its key, in saved order.
    template <class Self, class Visit> static void Fields(Self& self, Visit&& visit) {
        visit("Id", self.Id);
        visit("Level", self.Level);
    }
    // Field-for-field equality of the plain values.
    bool operator==(const PickaxeRuneState&) const = default;
};

} // namespace Brannok
