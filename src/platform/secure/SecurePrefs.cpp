/*
 * Loads a JSON object from an encrypted file into memory and writes it back as a whole. The
 * constructor initialises libsodium, creates the folder, obtains the key and only then opens the
 * store, since decryption needs the key. Save serialises the inherited _values, seals the text and
 * hands it to AtomicFile. A failed load sets _loadFailed, which makes Save copy the unreadable
 * file aside before replacing it.
 */
#include "platform/secure/SecurePrefs.h"

#include <cerrno>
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
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // an error and a second store can be opened.
    if (sodium_init() < 0) {
        throw std::runtime_error("SecurePrefs: libsodium failed to initialise");
    }
}

// Creates the key file with owner-only permissions; it must not exist yet.
void WriteNewKey(const std::filesystem::path& path, const unsigned char* key, std::size_t size) {
    // O_EXCL makes the call fail if the path already exists, so an existing key is never
    // overwritten here.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw std::runtime_error(std::string(LOG_PREFIX) + "cannot create key file " + path.string() + ": " +
                                 std::strerror(errno));
    }
    // fchmod sets the exact mode whatever the umask removed, a short write counts as failure, and
    // fsync flushes the key before any store is sealed with it.
    const bool ok =
        ::fchmod(fd, 0600) == 0 && ::write(fd, key, size) == static_cast<ssize_t>(size) && ::fsync(fd) == 0;
    // Saved now because close and unlink may change errno before the message is built.
    const int savedErrno = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(path.c_str());
        throw std::runtime_error(std::string(LOG_PREFIX) + "cannot write key file " + path.string() + ": " +
                                 std::strerror(savedErrno));
    }
}

} // namespace

SecurePrefs::SecurePrefs(std::filesystem::path dir)
    : PrefsValues("SecurePrefs"), _dir(std::move(dir)), _dataPath(_dir / "secure_prefs.dat"),
      _keyPath(_dir / "secure_prefs.key") {
    InitSodium();
    // The error can be dropped because LoadKey throws when the folder is missing.
    std::error_code ignored;
    std::filesystem::create_directories(_dir, ignored);
    LoadKey();
    Load();
}

void SecurePrefs::LoadKey() {
    std::string bytes, error;
    if (std::filesystem::exists(_keyPath)) {
        if (!AtomicFile::Read(_keyPath, bytes, error)) {
            throw std::runtime_error(std::string(LOG_PREFIX) + error);
        }
        if (bytes.size() == _key.size()) {
            std::memcpy(_key.data(), bytes.data(), _key.size());
            return;
        }
        // A damaged key cannot open the store anyway; keep it aside rather than destroy it.
        std::filesystem::path aside = _keyPath;
        aside += ".corrupt";
        // This overload throws on failure, so a new key is made only once the old file has been
        // moved.
        std::filesystem::rename(_keyPath, aside);
        Engine::Log::Error(std::string(LOG_PREFIX) + "key file " + _keyPath.string() +
                           " has the wrong size; it was moved to " + aside.string() + " and a new key made");
    }
    randombytes_buf(_key.data(), _key.size());
    WriteNewKey(_keyPath, _key.data(), _key.size());
}

void SecurePrefs::Load() {
    if (!std::filesystem::exists(_dataPath)) {
        return;
    }
    std::string sealed, error;
    std::optional<nlohmann::json> values;
    if (AtomicFile::Read(_dataPath, sealed, error)) {
        values = Open(sealed);
    }
    if (!values) {
        _loadFailed = true;
        const std::string what =
            std::filesystem::is_directory(_dataPath) ? " is a folder, not a file" : " cannot be decrypted";
        Engine::Log::Error(std::string(LOG_PREFIX) + _dataPath.string() + what +
                           "; the store is treated as empty and the file is kept until the next save");
        return;
    }
    _values = std::move(*values);
}

std::optional<std::string> SecurePrefs::Unseal(const std::string& sealed) const {
    constexpr std::size_t header = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // Keeps the size subtractions below from wrapping. Sealed bytes are a 24-byte nonce, a 16-byte
    // authentication tag and the ciphertext, so a 42-byte input has an 18-byte box and 2 bytes of
    // plain text.
    if (sealed.size() < header) {
        return std::nullopt;
    }
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.data());
    const auto* box = nonce + crypto_secretbox_NONCEBYTES;
    const std::size_t boxSize = sealed.size() - crypto_secretbox_NONCEBYTES;
    std::string plain(boxSize - crypto_secretbox_MACBYTES, '\0');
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
    // With exceptions turned off, bad JSON comes back as a discarded value, which is treated like
    // a failed decryption.
    auto values = nlohmann::json::parse(*plain, nullptr, false);
    if (values.is_discarded() || !values.is_object()) {
        return std::nullopt;
    }
    return values;
}

std::string SecurePrefs::Seal(const std::string& plain) const {
    std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    // Each call needs its own nonce, as repeating one under the same key would break the secrecy
    // of secretbox. It is stored in front of the box because Unseal needs it.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), nonce,
                          _key.data());
    return sealed;
}

// Copies rather than moves, so the original stays in place if the following write fails. An older
// .corrupt copy is overwritten, and a store file that no longer exists counts as success.
bool SecurePrefs::KeepCorruptCopy() {
    std::filesystem::path aside = _dataPath;
    aside += ".corrupt";
    std::error_code error;
    if (std::filesystem::exists(_dataPath, error)) {
        std::filesystem::copy_file(_dataPath, aside, std::filesystem::copy_options::overwrite_existing,
                                   error);
    }
    if (error) {
        return Fail("cannot keep " + aside.string() + ": " + error.message(),
                    "; not saving over the unreadable store");
    }
    return true;
}

// Always returns false, so callers can record, log and return a failure in one statement.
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
    // If the copy cannot be made, nothing is written and _loadFailed stays set, so the next Save
    // tries again.
    if (_loadFailed && !KeepCorruptCopy()) {
        return false;
    }
    std::string error;
    if (!AtomicFile::Write(_dataPath, Seal(_values.dump()), error)) {
        return Fail(error, "; save failed, previous store kept");
    }
    // Cleared only after the write has succeeded; from then on the file holds readable data and
    // later saves need no copy.
    _loadFailed = false;
    _lastError.clear();
    return true;
}

} // namespace Toolkit
