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

    // The saved object (or its plain view) {Id, Count}.
    Json ToJson(JsonForm form = JsonForm::Saved) const;
    // Reads a saved object; throws std::invalid_argument when it has the wrong shape.
    static ResourceItemState FromJson(const Json& j);
    // Field-for-field equality of the plain values.
    bool operator==(const ResourceItemState&) const = default;
};

} // namespace Brannok
