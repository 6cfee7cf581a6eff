/*
 * Gathers the copies stored under one data folder, lets SaveSelector pick among them, and swaps in
 * a replacement. Replace encodes the new state, sets aside what the local copy holds now, and only
 * then writes to the store, so an early failure returns before the store is touched.
 */
#include "core/SaveFolder.h"

#include <system_error>

#include "core/GameManager.h"
#include "core/LifetimeRecords.h"
#include "core/RejectedSaves.h"
#include "core/SaveCodec.h"
#include "platform/sdk/LocalCloudStore.h"
#include "platform/sdk/LocalGameServices.h"
#include "platform/secure/AtomicFile.h"
#include "platform/secure/SecurePrefs.h"

namespace Brannok {

namespace {

// The device id the backend copy is stored under, read only: a folder without one holds no backend copy.
std::optional<std::string> StoredDeviceId(const std::filesystem::path& dataDir) {
    std::string id, error;
    if (!Toolkit::AtomicFile::Read(dataDir / "device_id", id, error)) {
        return std::nullopt;
    }
    // Drops trailing line ends, so a file holding "abc\r\n" gives "abc"; a leftover line end would
    // become part of the backend path.
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) {
        id.pop_back();
    }
    return id;
}

} // namespace

// Members are built in declaration order: _store must exist before _backups, which is handed a
// reference to it. Both use _dataDir because the parameter has been moved from.
SaveFolder::SaveFolder(std::filesystem::path dataDir, std::string key)
    : _dataDir(std::move(dataDir)), _key(std::move(key)),
      _store(std::make_unique<Toolkit::SecurePrefs>(_dataDir)),
      _backups(_dataDir / SaveBackups::FOLDER, *_store) {}

// Defined here, where SecurePrefs is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
SaveFolder::~SaveFolder() = default;

void SaveFolder::ReadLocalCopy(const Toolkit::SecurePrefs& store, SaveSelector::Copies& copies) {
    copies.localKeyExists = store.HasKey(GameManager::SAVE_KEY);
    copies.localText = store.GetString(GameManager::SAVE_KEY);
    copies.localReplacedByPlayer = store.HasKey(GameManager::REPLACED_KEY);
}

std::optional<GameState> SaveFolder::Current(std::vector<SaveSelector::RejectedCopy>* rejected) const {
    SaveSelector::Copies copies;
    const Sdk::LocalGameServices::OpenResult gameServices =
        Sdk::LocalGameServices(_dataDir / "gameservices").Open(GameManager::SAVE_KEY);
    // A folder that fails to open counts as having no game-services copy.
    if (gameServices.ok && gameServices.game) {
        copies.gameServicesData = gameServices.game->data;
    }
    if (const std::optional<std::string> id = StoredDeviceId(_dataDir)) {
        Sdk::LocalCloudStore cloud(_dataDir / "cloud");
        const Sdk::CloudStore::ReadResult backend = cloud.Read("Users/" + *id);
        // A stored device id takes the place of a login here; Select ignores backendData unless
        // this flag is set.
        copies.backendAuthenticated = true;
        copies.backendData = backend.ok ? backend.value : std::nullopt;
    }
    ReadLocalCopy(*_store, copies);
    return SaveSelector::Select(copies, _key, rejected);
}

bool SaveFolder::KeepUnreadableLocalCopy(const std::vector<SaveSelector::RejectedCopy>& rejected,
                                         std::int64_t now, std::string& error) const {
    for (const SaveSelector::RejectedCopy& copy : rejected) {
        // Only the local copy is kept aside, since Replace writes to the local store and leaves
        // the cloud folders alone.
        if (copy.copy == "Local" && !RejectedSaves::Keep(_dataDir, copy, now, error)) {
            return false;
        }
    }
    return true;
}

std::optional<std::filesystem::path> SaveFolder::Replace(const GameState& replacement, std::int64_t now,
                                                         std::string& error) {
    // Encoded before anything else, so a state that cannot be compressed is refused without a
    // backup being made.
    const std::string text = SaveCodec::Encode(replacement, _key).Base64;
    if (text.empty()) {
        error = "the save could not be compressed";
        return std::nullopt;
    }
    std::vector<SaveSelector::RejectedCopy> rejected;
    const std::optional<GameState> current = Current(&rejected);
    if (!KeepUnreadableLocalCopy(rejected, now, error)) {
        return std::nullopt;
    }
    // Stays empty when no copy was readable, which tells the caller that the replacement succeeded
    // with nothing to back up.
    std::filesystem::path kept;
    if (current) {
        const std::string currentText = SaveCodec::Encode(*current, _key).Base64;
        const std::optional<std::filesystem::path> backup =
            currentText.empty() ? std::nullopt : _backups.Keep(currentText, now, error);
        // Keep was not called in this case, so no reason has been set yet; otherwise `error`
        // already holds the one from Keep.
        if (currentText.empty()) {
            error = "it could not be compressed";
        }
        if (!backup) {
            error = "the current save could not be backed up first: " + error;
            return std::nullopt;
        }
        kept = *backup;
    }
    _store->SetString(GameManager::SAVE_KEY, text);
    // Select checks this mark before it compares play times; ReadLocalCopy looks at the key's
    // presence, not its value.
    _store->SetInt(GameManager::REPLACED_KEY, 1);
    // The lifetime records belong to the replaced save; the new one starts its own count.
    _store->DeleteKey(LifetimeRecords::KEY);
    if (!_store->Save()) {
        error = _store->LastError();
        return std::nullopt;
    }
    return kept;
}

} // namespace Brannok
