/*
 * Keeps a JSON object of values encrypted in one file, with its random key in a second file beside
 * it. The constructor readies libsodium and the folder, refuses links, obtains the key and then
 * loads, in that order because Load decrypts with the key. Save seals all of _values and replaces
 * the store file. _loadFailed ties Load to Save: it marks an unreadable store that must be copied
 * aside before it is overwritten. Trouble with the key throws, while an unreadable store is logged
 * and treated as empty.
 */
#include "platform/secure/SecurePrefs.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/engine/Log.h"
#include "platform/secure/AtomicFile.h"

namespace Toolkit {
namespace {

constexpr const char* LOG_PREFIX = "SecurePrefs: ";

void InitSodium() {
    // A repeated call returns 1, not an error, so each store can call this without knowing whether
    // another did.
    if (sodium_init() < 0) {
        throw std::runtime_error("SecurePrefs: libsodium failed to initialise");
    }
}

// The most the sealed store may take on disk: far above any save, so a file grown from outside cannot
// exhaust memory.
constexpr std::size_t MAX_STORE_BYTES = AtomicFile::DEFAULT_MAX_BYTES;

// Refuses a store file that is a symbolic link: the store is read and replaced only as files of its own.
void RefuseLink(const std::filesystem::path& path) {
    std::error_code code;
    // The status is that of the link itself; a file that does not exist yet is no link, so a first
    // start passes.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, code))) {
        throw std::runtime_error(std::string(LOG_PREFIX) + path.string() +
                                 " is a symbolic link; the store's files must be files of their own (replace "
                                 "the link with the file it points to)");
    }
}

// Makes the key file readable by its owner only when others could read it (a copy made with a loose
// umask); logs when it had to.
void KeepOwnerOnly(const std::filesystem::path& path) {
    // The mode is checked and changed through one descriptor, so both act on the same file even if
    // the path is replaced in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info {};
    if (fd < 0) {
        return;
    }
    // The mask 077 covers group and others: 0644 & 077 is 044 and needs the change, 0600 & 077 is
    // 0 and does not.
    if (::fstat(fd, &info) == 0 && (info.st_mode & 077) != 0) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
        const bool fixed = ::fchmod(fd, 0600) == 0;
        Engine::Log::Warning(
            std::string(LOG_PREFIX) + "key file " + path.string() + " could be read by " +
            "other users (mode " + mode + ")" +
            (fixed ? "; it is now readable by its owner only" : "; it could not be changed"));
    }
    ::close(fd);
}

} // namespace

SecurePrefs::SecurePrefs(std::filesystem::path dir)
    : PrefsValues("SecurePrefs"), _dir(std::move(dir)), _dataPath(_dir / "secure_prefs.dat"),
      _keyPath(_dir / "secure_prefs.key") {
    InitSodium();
    std::error_code ignored;
    // A failure here is not lost: without a usable folder the key file can be neither read nor
    // made, and LoadKey throws with that reason.
    std::filesystem::create_directories(_dir, ignored);
    RefuseLink(_keyPath);
    RefuseLink(_dataPath);
    LoadKey();
    Load();
}

void SecurePrefs::LoadKey() {
    std::string bytes, error;
    // Bounding the read by the key's length makes a longer file TooLarge, while a shorter one is
    // Read with too few bytes; both count as a damaged key below.
    const AtomicFile::ReadResult read =
        AtomicFile::ReadUpTo(_keyPath, _key.size(), bytes, error, AtomicFile::Links::Refuse);
    if (read == AtomicFile::ReadResult::Read && bytes.size() == _key.size()) {
        std::memcpy(_key.data(), bytes.data(), _key.size());
        KeepOwnerOnly(_keyPath);
        return;
    }
    // The key may be intact but out of reach, so starting stops here; a new key could not open the
    // existing store.
    if (read == AtomicFile::ReadResult::Refused || read == AtomicFile::ReadResult::Failed) {
        throw std::runtime_error(std::string(LOG_PREFIX) + error);
    }
    if (read != AtomicFile::ReadResult::Missing) {
        // A damaged key cannot open the store anyway; keep it aside rather than destroy it.
        std::filesystem::path aside = _keyPath;
        aside += ".corrupt";
        // This overload throws on failure, so no new key is made while the damaged one is still in
        // place. An earlier .corrupt file is replaced.
        std::filesystem::rename(_keyPath, aside);
        Engine::Log::Error(std::string(LOG_PREFIX) + "key file " + _keyPath.string() +
                           " has the wrong size; it was moved to " + aside.string() + " and a new key made");
    }
    MakeKey();
}

void SecurePrefs::MakeKey() {
    randombytes_buf(_key.data(), _key.size());
    const std::string_view bytes(reinterpret_cast<const char*>(_key.data()), _key.size());
    std::string error;
    // A plain Write could replace a key another process has just made and begun to seal with;
    // CreateNew lets one of them win.
    switch (AtomicFile::CreateNew(_keyPath, bytes, error)) {
    case AtomicFile::CreateResult::Created:
        return;
    case AtomicFile::CreateResult::Exists: {
        // Another start on this folder made it first: its key is the installation's.
        std::string stored;
        if (AtomicFile::ReadUpTo(_keyPath, _key.size(), stored, error, AtomicFile::Links::Refuse) ==
                AtomicFile::ReadResult::Read &&
            stored.size() == _key.size()) {
            // The stored key overwrites the one drawn above, which is dropped unused.
            std::memcpy(_key.data(), stored.data(), _key.size());
            return;
        }
        throw std::runtime_error(std::string(LOG_PREFIX) + "key file " + _keyPath.string() +
                                 " appeared while it was being made and cannot be read: " + error);
    }
    case AtomicFile::CreateResult::Failed:
        break;
    }
    throw std::runtime_error(std::string(LOG_PREFIX) + "cannot create the key file: " + error);
}

void SecurePrefs::Load() {
    std::string sealed, error;
    const AtomicFile::ReadResult read =
        AtomicFile::ReadUpTo(_dataPath, MAX_STORE_BYTES, sealed, error, AtomicFile::Links::Refuse);
    // No file is the normal first start: _loadFailed stays false, so the first Save has nothing to
    // copy aside.
    if (read == AtomicFile::ReadResult::Missing) {
        return;
    }
    std::optional<nlohmann::json> values;
    if (read == AtomicFile::ReadResult::Read) {
        values = Open(sealed);
        // Set ahead of the check below, which uses it only when Open returned nothing; for a
        // failed read the text from ReadUpTo stands.
        error = _dataPath.string() + " cannot be decrypted";
    }
    if (!values) {
        _loadFailed = true;
        Engine::Log::Error(std::string(LOG_PREFIX) + error +
                           "; the store is treated as empty and the file is kept until the next save");
        return;
    }
    _values = std::move(*values);
}

std::optional<std::string> SecurePrefs::Unseal(const std::string& sealed) const {
    // A sealed store is the nonce (24 bytes), then the authentication code (16) and the encrypted
    // text. A 100-byte file thus has a box of 76 bytes and 60 bytes of text; below 40 the
    // subtractions that follow would wrap.
    constexpr std::size_t header = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    if (sealed.size() < header) {
        return std::nullopt;
    }
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.data());
    const auto* box = nonce + crypto_secretbox_NONCEBYTES;
    const std::size_t boxSize = sealed.size() - crypto_secretbox_NONCEBYTES;
    std::string plain(boxSize - crypto_secretbox_MACBYTES, '\0');
    // The authentication code is verified as part of opening, so a wrong key or a single changed
    // byte gives no text at all rather than garbage.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), box, boxSize, nonce,
                                   _key.data()) != 0) {
        return std::nullopt;
    }
    return plain;
}

std::optional<nlohmann::json> SecurePrefs::Open(const std::string& sealed) const {
    const std::optional<std::string> plain = Unseal(sealed);
    if (!plain) {
        return std::nullopt;
    }
    // The last argument turns exceptions off, so bad text comes back as a discarded value and
    // takes the same path as a failed decryption.
    auto values = nlohmann::json::parse(*plain, nullptr, false);
    if (values.is_discarded() || !values.is_object()) {
        return std::nullopt;
    }
    return values;
}

std::string SecurePrefs::Seal(const std::string& plain) const {
    std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    // The key stays the same from save to save, so each seal needs a fresh nonce; reusing one
    // under the same key would expose the text. It is not secret and is stored in front.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), nonce,
                          _key.data());
    return sealed;
}

bool SecurePrefs::KeepCorruptCopy() {
    std::filesystem::path aside = _dataPath;
    aside += ".corrupt";
    std::error_code error;
    if (std::filesystem::exists(_dataPath, error)) {
        // A copy, not a move: the unreadable store stays at its path until the write replaces it.
        // If the file is already gone there is nothing to keep, and the result is true.
        std::filesystem::copy_file(_dataPath, aside, std::filesystem::copy_options::overwrite_existing,
                                   error);
    }
    if (error) {
        return Fail("cannot keep " + aside.string() + ": " + error.message(),
                    "; not saving over the unreadable store");
    }
    return true;
}

// The result is false so that callers can return it directly. _lastError gets the reason alone;
// the log line adds the consequence.
bool SecurePrefs::Fail(const std::string& reason, const std::string& consequence) {
    _lastError = reason;
    Engine::Log::Error(std::string(LOG_PREFIX) + reason + consequence);
    return false;
}

bool SecurePrefs::Save() {
    std::error_code ignored;
    if (std::filesystem::is_directory(_dataPath, ignored)) {
        return Fail(_dataPath.string() + " is a folder, not a file", "; not saving");
    }
    if (_loadFailed && !KeepCorruptCopy()) {
        return false;
    }
    std::string error;
    if (!AtomicFile::Write(_dataPath, Seal(_values.dump()), error)) {
        return Fail(error, "; save failed, previous store kept");
    }
    // Cleared only once the new store is written, so a failed save makes the copy again next time.
    // Left set, the next Save would overwrite the .corrupt copy with the good store.
    _loadFailed = false;
    _lastError.clear();
    return true;
}

} // namespace Toolkit
