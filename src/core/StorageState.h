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

    // The record's name in error messages.
    static constexpr const char* RECORD_NAME = "StorageState";
    // Visits every saved field with its key, in saved order.
    template <class Self, class Visit> static void Fields(Self& self, Visit&& visit) {
        visit("Level", self.Level);
        visit("ExperiencePerSecond", self.ExperiencePerSecond);
    }
    // Field-for-field equality of the plain values.
    bool operator==(const StorageState&) const = default;
};

} // namespace Brannok
