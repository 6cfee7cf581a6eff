#pragma once

#include <filesystem>
#include <string>

namespace Sdk {

// The device's unique identifier: 32 random hexadecimal digits made on the first run and kept in
// `<dataDir>/device_id`, so every later run on this machine reports the same id.
class DeviceId {
public:
    // The stored id, made and stored when missing or unreadable; throws std::runtime_error when a new
    // id cannot be stored.
    static std::string Get(const std::filesystem::path& dataDir);
};

} // namespace Sdk
