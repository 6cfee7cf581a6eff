#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/PrefsValues.h"

namespace Toolkit {

// An encrypted key-value store for one installation. The whole store is one JSON object sealed with
// libsodium's secretbox in `secure_prefs.dat` (24-byte nonce followed by the box); the 32-byte key is
// random per installation and lives in `secure_prefs.key`, readable by its owner only (a key found readable
// by others is made owner-only, and the log says so). Saves write a
// temporary file, flush it to disk and rename it over the old one, so a crash never leaves half a
// store. A store that cannot be read or decrypted is logged, treated as empty, and kept on disk: the
// first successful Save first copies it to `secure_prefs.dat.corrupt`.
class SecurePrefs : public Engine::PrefsValues {
public:
    // Opens (or creates) the store in the directory, creating the directory and key file as needed (two
    // first starts at once end with one key). Throws std::runtime_error when the key file can neither be
    // read nor created, or when the key or the store is a symbolic link.
    explicit SecurePrefs(std::filesystem::path dir);

    // Encrypts and writes the store; false (logged, old file untouched, reason in LastError) when
    // writing fails.
    bool Save();
    // Why the last Save failed; empty after one that succeeded.
    const std::string& LastError() const { return _lastError; }

    // True when the file found at start-up could not be read back (it is kept until a Save succeeds).
    bool LoadFailed() const { return _loadFailed; }
    // Path of the encrypted store.
    const std::filesystem::path& DataPath() const { return _dataPath; }
    // Path of the key file.
    const std::filesystem::path& KeyPath() const { return _keyPath; }

    // Seals bytes with this installation's key the way the store is sealed (a fresh nonce each time), so
    // other files of the installation (save backups) are never plain text on disk.
    std::string Seal(const std::string& plain) const;
    // Opens bytes made by Seal with this installation's key; nothing when they are damaged or were
    // sealed with another key.
    std::optional<std::string> Unseal(const std::string& sealed) const;

private:
    using Key = std::array<unsigned char, 32>;

    void LoadKey();
    void MakeKey();
    void Load();
    std::optional<nlohmann::json> Open(const std::string& sealed) const;
    bool KeepCorruptCopy();
    bool Fail(const std::string& reason, const std::string& consequence);

    std::filesystem::path _dir;
    std::filesystem::path _dataPath;
    std::filesystem::path _keyPath;
    Key _key{};
    bool _loadFailed = false;
    std::string _lastError;
};

} // namespace Toolkit
