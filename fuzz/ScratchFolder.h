#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace Brannok::Fuzz {

// A scratch folder of this fuzz process, removed when it ends.
class ScratchFolder {
public:
    ScratchFolder()
        : _path(std::filesystem::temp_directory_path() / ("brannok-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(_path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    // Writes the file below the folder (replacing it) and returns its path.
    std::filesystem::path Write(const std::filesystem::path& name, const std::string& bytes) const {
        const std::filesystem::path file = _path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return file;
    }

private:
    std::filesystem::path _path;
};

} // namespace Brannok::Fuzz
