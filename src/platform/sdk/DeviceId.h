#pragma once

#include <filesystem>
#include <string>

namespace Sdk {

// The device's unique identifier: 32 random hexadecimal digits made on the first run and kept in
// `<dataDir>/device_id`, so every later run on this machine reports the same id. Two first runs at once
// end with one id; whatever held the file's place without being an id (a folder, a damaged file) is
// moved aside as `device_id.invalid` before a new id is stored.
class DeviceId {
public:
    // The stored id, made and stored when missing or unreadable; throws std::runtime_error when a new
    // id cannot be stored or the file is a symbolic link.
    static std::string Get(const std::filesystem::path& dataDir);
};

} // namespace Sdk
