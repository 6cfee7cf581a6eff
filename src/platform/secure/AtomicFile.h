#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Toolkit {

// Whole-file writes that never leave a torn file: the bytes go to `<path>.tmp`, are flushed to disk,
// and the temporary is renamed over the target, then the directory is flushed.
class AtomicFile {
public:
    // Replaces the file's contents; on failure returns false with the reason in `error` and leaves any
    // old file as it was.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error);
    // Reads a whole file; false with the reason in `error` when it cannot be read.
    static bool Read(const std::filesystem::path& path, std::string& bytes, std::string& error);
};

} // namespace Toolkit
