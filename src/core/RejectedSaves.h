#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/SaveSelector.h"

namespace Brannok {

// Keeps stored copies of the save that could not be read beside the local store, so the save that
// follows the load (which overwrites them) never destroys the only trace of a player's progress.
class RejectedSaves {
public:
    // The file a rejected copy goes to: "game_state.rejected-<time>.txt" for the local copy, with
    // ".backend.json" or ".gameservices.bin" instead of ".txt" for the cloud copies.
    static std::filesystem::path FileName(const std::string& copy, std::int64_t time);
    // Writes the copy's bytes into the folder under FileName (with "-2", "-3" … before the extension
    // when that file exists); the path written, or nothing with the reason in `error`.
    static std::optional<std::filesystem::path> Keep(const std::filesystem::path& dir,
                                                     const SaveSelector::RejectedCopy& copy,
                                                     std::int64_t time, std::string& error);
};

} // namespace Brannok
