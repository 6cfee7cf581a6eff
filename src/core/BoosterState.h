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

    // The saved object (or its plain view) {Id, ActiveTimestamp}.
    Json ToJson(JsonForm form = JsonForm::Saved) const;
    // Reads a saved object; throws std::invalid_argument when it has the wrong shape.
    static BoosterState FromJson(const Json& j);
    // Field-for-field equality of the plain values.
    bool operator==(const BoosterState&) const = default;
};

} // namespace Brannok
