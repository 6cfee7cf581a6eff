#pragma once

#include <filesystem>
#include <string>

namespace Brannok {

// One running game per data folder: an advisory lock (flock) on `<data-dir>/brannok.lock`, held while
// this object lives, so a second start on the same folder (a double click on the menu entry, an import
// from the command line while the game runs) is refused before it reads or writes anything. Once the
// lock is held, the temporaries that writes interrupted by a crash left in the folder are removed: no
// other process can be writing there any more. A folder where the lock file cannot be made at all (read
// only) is used without a lock, since nothing can be written there either.
class DataFolderLock {
public:
    // The lock file's name inside the data folder.
    static constexpr const char* FILE_NAME = "brannok.lock";

    // What Acquire found.
    enum class Outcome {
        Held,     // this process holds the folder
        Unlocked, // the folder cannot hold a lock file (read only); used without one, logged
        Busy,     // another process holds it: do not touch the folder
        Failed,   // the lock file cannot be used (a symbolic link in its place ...); `Error()` says why
    };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the folder's lock without waiting (the folder must exist); the outcome is kept.
    Outcome Acquire(const std::filesystem::path& dataDir);
    // Why the lock failed (empty unless Acquire gave Failed).
    const std::string& Error() const { return _error; }
    // The sentence for a start refused because the folder is busy, naming the folder.
    static std::string BusyMessage(const std::filesystem::path& dataDir);

private:
    int _fd = -1;
    std::string _error;
};

} // namespace Brannok
