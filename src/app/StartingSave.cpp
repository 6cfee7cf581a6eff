#include "app/StartingSave.h"

#include <cstdio>

#include <sodium.h>

#include "core/Config.h"
#include "core/GameManager.h"
#include "core/SaveCodec.h"
#include "platform/engine/Log.h"
#include "platform/secure/SecurePrefs.h"

namespace Brannok {

namespace {

// The local store's files: opening the store without them would create a key.
constexpr const char* STORE_FILE = "secure_prefs.dat";
constexpr const char* STORE_KEY_FILE = "secure_prefs.key";
// Digits of the hash shown in messages.
constexpr std::size_t SHOWN_HASH = 8;

std::string Sha256Hex(const std::string& text) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    char hex[crypto_hash_sha256_BYTES * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return hex;
}

std::string MaskingKey(const std::filesystem::path& dataDir, const std::filesystem::path& configFile) {
    try {
        return Config::LoadFor(dataDir, configFile).Hash;
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("the starting save's play time is not read: ") + e.what());
        return {};
    }
}

// The play time of a stored copy in the current local form; older forms and damaged copies give none
// (the game's own load says why, when it runs).
std::optional<float> PlayTimeOf(const std::string& text, const std::string& key) {
    if (key.empty()) {
        return std::nullopt;
    }
    try {
        return SaveCodec::DecodeBase64(text, key).PlayerState.PlaytimeSeconds;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

StartingSave StartingSave::Read(const std::filesystem::path& dataDir,
                                const std::filesystem::path& configFile) {
    std::error_code ec;
    if (!std::filesystem::exists(dataDir / STORE_FILE, ec) ||
        !std::filesystem::exists(dataDir / STORE_KEY_FILE, ec)) {
        return {};
    }
    const Toolkit::SecurePrefs store(dataDir);
    if (!store.HasKey(GameManager::SAVE_KEY)) {
        return {};
    }
    StartingSave save;
    save.exists = true;
    const std::string text = store.GetString(GameManager::SAVE_KEY);
    save.hash = Sha256Hex(text);
    save.playTime = PlayTimeOf(text, MaskingKey(dataDir, configFile));
    return save;
}

std::string StartingSave::Describe() const {
    if (!exists) {
        return "no save (a new game)";
    }
    std::string played = "an unreadable play time";
    if (playTime) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.1f s played", static_cast<double>(*playTime));
        played = buffer;
    }
    return "the save with " + played + " (stored copy " + hash.substr(0, SHOWN_HASH) + "...)";
}

} // namespace Brannok
