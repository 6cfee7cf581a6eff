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

    // The saved object (or its plain view) {Id, Level}.
    Json ToJson(JsonForm form = JsonForm::Saved) const;
    // Reads a saved object; throws std::invalid_argument when it has the wrong shape.
    static PickaxeRuneState FromJson(const Json& j);
    // Field-for-field equality of the plain values.
    bool operator==(const PickaxeRuneState&) const = default;
};

} // namespace Brannok
