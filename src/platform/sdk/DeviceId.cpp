/*
 * Hands out one lasting identifier per data folder. Get returns the stored id if it is well
 * formed; otherwise it draws a new one from libsodium and stores it before returning it.
 */
#include "platform/sdk/DeviceId.h"

#include <stdexcept>
#include <system_error>

#include <sodium.h>

#include "platform/secure/AtomicFile.h"

namespace Sdk {

namespace {

bool IsValid(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string NewId() {
    if (sodium_init() < 0) {
        throw std::runtime_error("DeviceId: the random source could not be started");
    }
    unsigned char bytes[16];
    randombytes_buf(bytes, sizeof bytes);
    // 16 bytes make 32 digits, and the last char holds the terminating zero.
    char hex[33];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    return hex;
}

} // namespace

std::string DeviceId::Get(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / "device_id";
    std::string stored;
    std::string error;
    if (Toolkit::AtomicFile::Read(file, stored, error)) {
        // The file is written with a line end, which IsValid would refuse.
        while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r')) {
            stored.pop_back();
        }
        if (IsValid(stored)) {
            return stored;
        }
    }
    std::error_code code;
    // The code is not examined; a folder that could not be made shows up as a failed write below.
    std::filesystem::create_directories(dataDir, code);
    const std::string id = NewId();
    if (!Toolkit::AtomicFile::Write(file, id + "\n", error)) {
        throw std::runtime_error("DeviceId: cannot store " + file.string() + ": " + error);
    }
    return id;
}

} // namespace Sdk
