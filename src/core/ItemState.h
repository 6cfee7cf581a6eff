#pragma once

#include <string>

#include "core/RecordJson.h"
#include "platform/secure/SecureInt.h"

namespace Brannok {

// One inventory stack of a non-resource item.
struct ItemState {
    // Item definition id.
    std::string Id;
    // Items in the stack.
    Toolkit::SecureInt Count;
    // Extra identity of the stack ("{0}%" chance of runes and hammers, else empty).
    std::string CustomValue;

    // The record's name in error messages.
    static constexpr const char* RECORD_NAME = "ItemState";
    // Visits every saved field with its key, in saved order.
    template <class Self, class Visit> static void Fields(Self& self, Visit&& visit) {
        visit("Id", self.Id);
        visit("Count", self.Count);
        visit("CustomValue", self.CustomValue);
    }
    // Field-for-field equality of the plain values.
    bool operator==(const ItemState&) const = default;
};

} // namespace Brannok
