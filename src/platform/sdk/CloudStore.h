#pragma once

#include <optional>
#include <string>

namespace Sdk {

// A cloud JSON database addressed by slash-separated paths ("Users/<id>", "Settings/AppVersion"): read a
// path once, replace a path's value. Implementations complete before returning.
class CloudStore {
public:
    // Outcome of a read.
    struct ReadResult {
        bool ok = false;                  // the read completed
        std::optional<std::string> value; // the stored JSON text; nothing when the path holds no value
        std::string error;                // why the read failed
    };
    // Outcome of a write.
    struct WriteResult {
        bool ok = false;   // the value was replaced
        std::string error; // why the write failed
    };

    virtual ~CloudStore() = default;
    // Reads the JSON text stored at the path.
    virtual ReadResult Read(const std::string& path) = 0;
    // Replaces the value at the path with the JSON text.
    virtual WriteResult Write(const std::string& path, const std::string& json) = 0;
};

} // namespace Sdk
