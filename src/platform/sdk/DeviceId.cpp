#include "platform/sdk/DeviceId.h"

#include <optional>
#include <stdexcept>
#include <system_error>

#include <sodium.h>

#include "platform/engine/Log.h"
#include "platform/secure/AtomicFile.h"

namespace Sdk {

namespace {

using Toolkit::AtomicFile;

constexpr std::size_t ID_DIGITS = 32;
// The file holds the id and a line break; anything longer is not an id.
constexpr std::size_t MAX_FILE_BYTES = ID_DIGITS + 2;

bool IsValid(const std::string& id) {
    return id.size() == ID_DIGITS && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string NewId() {
    if (sodium_init() < 0) {
        throw std::runtime_error("DeviceId: the random source could not be started");
    }
    unsigned char bytes[ID_DIGITS / 2];
    randombytes_buf(bytes, sizeof bytes);
    char hex[ID_DIGITS + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return hex;
}

// What the file holds without its line break; nothing when it holds no id. A symbolic link is refused.
std::optional<std::string> StoredId(const std::filesystem::path& file, AtomicFile::ReadResult& read) {
    std::string stored, error;
    read = AtomicFile::ReadUpTo(file, MAX_FILE_BYTES, stored, error, AtomicFile::Links::Refuse);
    while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r')) {
        stored.pop_back();
    }
    if (read == AtomicFile::ReadResult::Refused && std::filesystem::is_symlink(file)) {
        throw std::runtime_error("DeviceId: " + error);
    }
    if (read == AtomicFile::ReadResult::Read && IsValid(stored)) {
        return stored;
    }
    return std::nullopt;
}

// Moves whatever holds the id's place without being one (a folder, a damaged file) aside, so a new id
// can be stored without destroying it.
void MoveAside(const std::filesystem::path& file) {
    std::error_code code;
    std::filesystem::path aside = file;
    aside += ".invalid";
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, code)); ++n) {
        aside = file;
        aside += ".invalid-" + std::to_string(n);
    }
    std::filesystem::rename(file, aside, code);
    if (code) {
        throw std::runtime_error("DeviceId: " + file.string() +
                                 " holds no device id and cannot be moved aside: " + code.message());
    }
    Engine::Log::Warning("DeviceId: " + file.string() + " held no device id; it was moved to " +
                         aside.string() + " and a new id made");
}

} // namespace

std::string DeviceId::Get(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / "device_id";
    AtomicFile::ReadResult read{};
    if (std::optional<std::string> stored = StoredId(file, read)) {
        return *stored;
    }
    if (read != AtomicFile::ReadResult::Missing) {
        MoveAside(file);
    }
    std::error_code code;
    std::filesystem::create_directories(dataDir, code);
    const std::string id = NewId();
    std::string error;
    switch (AtomicFile::CreateNew(file, id + "\n", error)) {
    case AtomicFile::CreateResult::Created:
        return id;
    case AtomicFile::CreateResult::Exists:
        // Another start on this folder stored its id first: that one is the device's.
        if (std::optional<std::string> stored = StoredId(file, read)) {
            return *stored;
        }
        error = "another id appeared while this one was stored, and it cannot be read";
        break;
    case AtomicFile::CreateResult::Failed:
        break;
    }
    throw std::runtime_error("DeviceId: cannot store " + file.string() + ": " + error);
}

} // namespace Sdk
