#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/BackupPolicy.h"
#include "core/GameState.h"
#include "core/SavePreview.h"

namespace Toolkit {
class SecurePrefs;
}

namespace Brannok {

// The automatic backups of the save in `backups/` of the data folder, layered by BackupPolicy. Each
// backup is one file `game_state-<time>.bak` (`-2`, `-3` … before the extension for more in the same
// second) holding the save in its export form (SaveTransfer: masked, compressed with its checksum and
// never plain text), written atomically. It does not depend on the installation's store key, so the
// backups still load when that key is lost or damaged, and each imports on any installation with the
// same masking key. Backups of earlier versions, sealed with the store key, are still read. Reading a
// backup checks it completely, ranges included. Times are the trusted clock's. Files of other names in
// the folder are never touched.
class SaveBackups {
public:
    // The folder's name inside the data folder.
    static constexpr const char* FOLDER = "backups";

    // One backup file.
    struct Backup {
        std::filesystem::path File; // where it is
        std::int64_t Time = 0;      // trusted time it was made
        int Sequence = 1;           // 1 for the first backup of that second, then 2, 3 …
    };
    // A backup with what it holds, as a list shows it.
    struct Listed {
        SaveBackups::Backup Backup;               // the file
        std::optional<SavePreview> Preview;       // what it holds; nothing when it cannot be read
        std::string Problem;                      // why it cannot be read (empty when it can)
        std::optional<BackupPolicy::Layer> Layer; // the layer keeping it (nothing: pruned at the next backup)
    };

    // Backups in `dir`; the store (whose key opens the backups of earlier versions) must outlive this
    // object. Nothing is created until the first backup is written.
    SaveBackups(std::filesystem::path dir, const Toolkit::SecurePrefs& store);

    // The folder.
    const std::filesystem::path& Dir() const { return _dir; }
    // The backup files found now, oldest first (read from their names; nothing is opened).
    std::vector<Backup> Entries() const;
    // The backup with that file name (a path is reduced to its file name); nothing when there is none.
    std::optional<Backup> Find(const std::string& name) const;
    // Every backup with what it holds, newest first, each marked with the layer that keeps it at `now`.
    std::vector<Listed> List(const std::string& key, std::int64_t now) const;

    // Writes a backup of the local copy's text now, whatever the spacing (before an import or a restore
    // replaces the save); the file, or nothing with the reason in `error` (no file is left behind).
    std::optional<std::filesystem::path> Keep(const std::string& localText, std::int64_t now,
                                              std::string& error) const;
    // After a save: backs up its text when BackupPolicy says one is due, then prunes. Never prunes when
    // the new backup could not be written. Failures are logged.
    void OnSaved(const std::string& localText, std::int64_t now) const;
    // Deletes the backups the policy no longer keeps at `now`, and temporaries left by an interrupted
    // write; false (logged) when a file could not be deleted.
    bool Prune(std::int64_t now) const;

    // The state in a backup; nothing with the reason in `error` when it does not read completely (or,
    // made by an earlier version, cannot be opened with this installation's key) or is not playable.
    std::optional<GameState> Read(const Backup& backup, const std::string& key, std::string& error) const;
    // The newest backup that reads, with its state; nothing when none does (each failure is logged).
    std::optional<std::pair<Backup, GameState>> ReadNewest(const std::string& key) const;

    // One line for a list: "game_state-1700000000.bak  2023-11-14 22:13:20 UTC  recent  play time 0 h 05
    // min, cave level 1, money 10" ("daily", "weekly", "pruned next"; "unreadable: why" for the preview).
    static std::string Describe(const Listed& listed);
    // The file name of a backup: "game_state-<time>.bak", or "game_state-<time>-<sequence>.bak".
    static std::string FileName(std::int64_t time, int sequence);
    // The backup a file name stands for; nothing for any other name.
    static std::optional<Backup> Parse(const std::filesystem::path& file);

private:
    std::optional<GameState> ReadSealed(const std::string& sealed, const std::string& key,
                                        std::string& error) const;

    std::filesystem::path _dir;
    const Toolkit::SecurePrefs& _store;
};

} // namespace Brannok
