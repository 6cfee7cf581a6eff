#pragma once

#include <string>

#include "core/RecordJson.h"
#include "platform/secure/SecureInt.h"

namespace Brannok {

// One stack of a resource item.
struct ResourceItemState {
    // Resource item definition id.
    std::string Id;
    // Items in the stack; the entry may stay with 0.
    Toolkit::SecureInt Count;

    // The record's name in error messages.
    static constexpr const char* RECORD_NAME = "ResourceItemState";
    // Visits every saved field with its key, in saved order.
    template <class Self, class Visit> static void Fields(Self& self, Visit&& visit) {
        visit("Id", self.Id);
        visit("Count", self.Count);
    }
    // Field-for-field equality of the plain values.
    bool operator==(const ResourceItemState&) const = default;
};

} // namespace Brannok
