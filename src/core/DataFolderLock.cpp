/*
 * Claims a data folder for one process by holding a flock on a file inside it, then clears out
 * what interrupted writes left behind. Acquire keeps the descriptor only on success, and the
 * destructor closes it, so the lock lasts as long as the object.
 */
#include "core/DataFolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/SaveBackups.h"
#include "platform/engine/Log.h"
#include "platform/secure/AtomicFile.h"

namespace Brannok {

namespace {

// The folders the game writes into, with whether their sub-folders are its own too.
struct WrittenFolder {
    const char* name; // inside the data folder; empty for the data folder itself
    bool recursive;
};
constexpr WrittenFolder WRITTEN_FOLDERS[] = {
    {"", false}, {SaveBackups::FOLDER, false}, {"gameservices", false}, {"cloud", true}, {"exports", false},
};

void RemoveLeftovers(const std::filesystem::path& dataDir) {
    int removed = 0;
    for (const WrittenFolder& folder : WRITTEN_FOLDERS) {
        removed += Toolkit::AtomicFile::RemoveLeftovers(dataDir / folder.name, folder.recursive);
    }
    if (removed > 0) {
        Engine::Log::Info("Removed " + std::to_string(removed) +
                          " temporary files that interrupted writes left in the data folder");
    }
}

} // namespace

// The descriptor stays at -1 unless Acquire gave Held. The lock file itself is left in place: its
// existence means nothing, only the flock on it does.
DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) {
        ::close(_fd); // closing the file releases the lock
    }
}

DataFolderLock::Outcome DataFolderLock::Acquire(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / FILE_NAME;
    // O_CLOEXEC matters for the lock: a program started from the game would otherwise inherit the
    // descriptor and keep the folder busy after the game has exited.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int code = errno;
        if (code == EROFS || code == EACCES) {
            Engine::Log::Warning("The data folder " + dataDir.string() + " cannot hold a lock file (" +
                                 std::strerror(code) +
                                 "); running without one, as nothing can be saved there");
            return Outcome::Unlocked;
        }
        _error = code == ELOOP ? file.string() + " is a symbolic link; the lock must be a file of its own"
                               : "cannot open " + file.string() + ": " + std::strerror(code);
        return Outcome::Failed;
    }
    int locked = 0;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Copied before close, which may change errno and so turn Busy into Failed.
        const int code = errno;
        ::close(fd);
        if (code == EWOULDBLOCK) {
            return Outcome::Busy;
        }
        _error = "cannot lock " + file.string() + ": " + std::strerror(code);
        return Outcome::Failed;
    }
    // The clean-up must follow the lock: before it, a temporary file could belong to a write still
    // running in another process.
    _fd = fd;
    RemoveLeftovers(dataDir);
    return Outcome::Held;
}

std::string DataFolderLock::BusyMessage(const std::filesystem::path& dataDir) {
    return "Brannok is already running on the data folder " + dataDir.string() +
           "; this start changes nothing and exits";
}

} // namespace Brannok
