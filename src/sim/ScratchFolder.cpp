/*
 * Builds a folder name from the process id and a counter, clears and creates that folder, and
 * deletes it on destruction.
 */
#include "sim/ScratchFolder.h"

#include <atomic>
#include <string>
#include <system_error>

#include <unistd.h>

namespace Brannok {

namespace {

std::filesystem::path ScratchRoot() {
    std::error_code ec;
    const std::filesystem::path memory = "/dev/shm";
    if (std::filesystem::is_directory(memory, ec) && ::access(memory.c_str(), W_OK) == 0) {
        return memory;
    }
    return std::filesystem::temp_directory_path();
}

} // namespace

ScratchFolder::ScratchFolder() {
    // Atomic, so folders made at once on several threads get different names.
    static std::atomic<int> counter{0};
    _path = ScratchRoot() /
            ("brannok-sim-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
    // Process ids are reused, so leftovers of an earlier process may be here.
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

ScratchFolder::~ScratchFolder() {
    // The error code overload reports failure without throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Brannok
