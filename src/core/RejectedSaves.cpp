/*
 * Names and writes the files that preserve unreadable save copies. Both methods take the ending
 * from one helper, so a file's name shows which copy it came from.
 */
#include "core/RejectedSaves.h"

#include "platform/secure/AtomicFile.h"

namespace Brannok {

namespace {

std::string Extension(const std::string& copy) {
    if (copy == "Backend") {
        return ".backend.json";
    }
    if (copy == "GameServices") {
        return ".gameservices.bin";
    }
    // Any other name lands here; the matches above are case-sensitive.
    return ".txt";
}

} // namespace

std::filesystem::path RejectedSaves::FileName(const std::string& copy, std::int64_t time) {
    return "game_state.rejected-" + std::to_string(time) + Extension(copy);
}

std::optional<std::filesystem::path> RejectedSaves::Keep(const std::filesystem::path& dir,
                                                         const SaveSelector::RejectedCopy& copy,
                                                         std::int64_t time, std::string& error) {
    const std::string stem = "game_state.rejected-" + std::to_string(time);
    std::filesystem::path path = dir / FileName(copy.copy, time);
    // Counts up to a free name, so an earlier file is not replaced: a second Backend copy at time
    // 1700000000 goes to game_state.rejected-1700000000-2.backend.json.
    for (int n = 2; std::filesystem::exists(path); ++n) {
        path = dir / (stem + "-" + std::to_string(n) + Extension(copy.copy));
    }
    if (!Toolkit::AtomicFile::Write(path, copy.bytes, error)) {
        return std::nullopt;
    }
    return path;
}

} // namespace Brannok
