#pragma once

#include <cstdint>

#include "core/RecordJson.h"
#include "platform/secure/SecureFloat.h"

namespace Brannok {

// The storage that yields experience every second.
struct StorageState {
    // Storage level; 1 in a new record.
    std::int32_t Level = 1;
    // Experience the storage pays every second.
    Toolkit::SecureFloat ExperiencePerSecond;

    // The saved object (or its plain view) {Level, ExperiencePerSecond}.
    Json ToJson(JsonForm form = JsonForm::Saved) const;
    // Reads a saved object; throws std::invalid_argument when it has the wrong shape.
    static StorageState FromJson(const Json& j);
    // Field-for-field equality of the plain values.
    bool operator==(const StorageState&) const = default;
};

} // namespace Brannok
