#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Brannok {

// The save a data folder starts a session from, named without its contents: the local stored copy's
// SHA-256 and the play time it holds. A recording names it so a replay runs only on a copy of that
// folder.
struct StartingSave {
    bool exists = false;           // false: the folder has no stored copy, the session is a new game
    std::string hash;              // 64 hexadecimal digits: SHA-256 of the stored copy's text
    std::optional<float> playTime; // PlaytimeSeconds of the stored copy; none when it does not read

    // The stored copy in the data folder (read only: nothing is created or changed), read with the
    // masking key of the configuration file (empty: <dataDir>/config.json).
    static StartingSave Read(const std::filesystem::path& dataDir, const std::filesystem::path& configFile);
    // True when both name the same stored copy (or both none).
    bool SameCopy(const StartingSave& other) const { return exists == other.exists && hash == other.hash; }
    // How people read it: "no save (a new game)" or "the save with 61.8 s played (stored copy 3fa2b1c4...)".
    std::string Describe() const;
};

} // namespace Brannok
