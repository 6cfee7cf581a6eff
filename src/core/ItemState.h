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

    // The saved object (or its plain view) {Id, Count, CustomValue}.
    Json ToJson(JsonForm form = JsonForm::Saved) const;
    // Reads a saved object; throws std::invalid_argument when it has the wrong shape.
    static ItemState FromJson(const Json& j);
    // Field-for-field equality of the plain values.
    bool operator==(const ItemState&) const = default;
};

} // namespace Brannok
