#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/SaveBackups.h"
#include "core/SaveSelector.h"

namespace Toolkit {
class SecurePrefs;
}

namespace Brannok {

// The save of one data folder as it lies on this machine, worked on without starting the game (the
// command line): the copies the game chooses among at start (the local store and the embedded cloud
// folders `cloud/` and `gameservices/`), the backups, and replacing the save by an import or a restore
// so that nothing can be lost.
class SaveFolder {
public:
    // Opens the folder's local store, creating the folder and its key as the game does; throws
    // std::runtime_error when the store's key can neither be read nor made.
    SaveFolder(std::filesystem::path dataDir, std::string key);
    ~SaveFolder();

    // The local store's part of the copies: whether "game_state" exists, its text, and whether an import
    // or a restore put it in place.
    static void ReadLocalCopy(const Toolkit::SecurePrefs& store, SaveSelector::Copies& copies);

    // The save the game would play at the next start (before its load repairs); nothing when no copy
    // reads. Copies present but unreadable are added to `rejected` when given.
    std::optional<GameState> Current(std::vector<SaveSelector::RejectedCopy>* rejected = nullptr) const;
    // Makes the state the save: first the save the game would have played is kept as a backup (and a
    // local copy that does not read is kept beside the store, as the load keeps it), then the local
    // copy is replaced in one atomic write of the store, marked so the next start plays it whatever the
    // clouds hold. Returns the backup written (an empty path when there was no save to keep), or nothing
    // with the reason in `error`; on failure the save is as it was.
    std::optional<std::filesystem::path> Replace(const GameState& replacement, std::int64_t now,
                                                 std::string& error);

    // The folder's backups.
    const SaveBackups& Backups() const { return _backups; }
    // The folder's local store.
    const Toolkit::SecurePrefs& Store() const { return *_store; }

private:
    bool KeepUnreadableLocalCopy(const std::vector<SaveSelector::RejectedCopy>& rejected, std::int64_t now,
                                 std::string& error) const;

    std::filesystem::path _dataDir;
    std::string _key;
    std::unique_ptr<Toolkit::SecurePrefs> _store;
    SaveBackups _backups;
};

} // namespace Brannok
