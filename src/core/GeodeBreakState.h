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

    // The saved object (or its plain view) {MainGeodeItemId, ActiveGeodeItemId}.
    Json ToJson(JsonForm form = JsonForm::Saved) const;
    // Reads a saved object; throws std::invalid_argument when it has the wrong shape.
    static GeodeBreakState FromJson(const Json& j);
    // Field-for-field equality.
    bool operator==(const GeodeBreakState&) const = default;
};

} // namespace Brannok
