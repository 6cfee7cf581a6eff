#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Sdk {

// The platform game-services profile of this machine: a signed-in local player and saved games kept in
// a folder (`<name>.bin` with the bytes, `<name>.meta.json` with the played time), written atomically.
class LocalGameServices {
public:
    // A saved game as read back.
    struct SavedGame {
        std::vector<std::uint8_t> data; // the saved bytes
        std::int64_t playedSeconds = 0; // the played-time metadata
    };
    // Outcome of opening and reading a saved game.
    struct OpenResult {
        bool ok = false;               // the open and read completed
        std::optional<SavedGame> game; // nothing when no saved game of that name exists yet
        std::string error;             // why it failed
    };

    // Keeps the profile under root.
    explicit LocalGameServices(std::filesystem::path root);

    // Signs the local player in; the local profile is always available, so it succeeds.
    bool SignIn();
    // True after SignIn.
    bool IsSignedIn() const { return _signedIn; }
    // Opens and reads the saved game of that name.
    OpenResult Open(const std::string& name) const;
    // Replaces the saved game's bytes and played time; false with the reason when it cannot be written
    // (the previous copy then stays).
    bool Commit(const std::string& name, const std::vector<std::uint8_t>& data, std::int64_t playedSeconds,
                std::string& error);

private:
    std::filesystem::path DataFile(const std::string& name) const;
    std::filesystem::path MetaFile(const std::string& name) const;

    std::filesystem::path _root;
    bool _signedIn = false;
};

} // namespace Sdk
