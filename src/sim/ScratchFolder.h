#pragma once

#include <filesystem>

namespace Brannok {

// A fresh folder of its own for one simulated player's saves, removed with the object. It is made in
// memory-backed storage (/dev/shm) where the system has it, so the game's flushed saves never wait for
// a disk, and in the system's temporary folder otherwise. The player's real saves are never touched.
class ScratchFolder {
public:
    // Creates the folder; throws std::filesystem::filesystem_error when it cannot.
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder.
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace Brannok
