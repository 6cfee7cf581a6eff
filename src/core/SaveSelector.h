#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/GameState.h"

namespace Brannok {

// Chooses the saved copy to play among the game-services bytes, the backend text and the local text,
// trying every accepted form of each and logging each failure; a copy that decodes but fails the range
// check (SaveValidator) is a failure too. The longer play time wins, a tie goes to the cloud. A local copy
// the player put in place (an import or a restore) wins whenever it reads, until the clouds have been given
// it.
class SaveSelector {
public:
    // The three copies as found at start-up.
    struct Copies {
        std::optional<std::vector<std::uint8_t>> gameServicesData; // GameServicesManager.Data
        bool backendAuthenticated = false;                         // BackendManager.IsAuthenticated
        std::optional<std::string> backendData;                    // BackendManager.Data
        bool localKeyExists = false;                               // "game_state" is in the local store
        std::string localText;                                     // its text (empty when missing)
        bool localReplacedByPlayer = false; // an import or a restore put the local copy in place
    };

    // A stored copy that was there but could not be read in any accepted form.
    struct RejectedCopy {
        std::string copy;  // which one: "Local", "Backend" or "GameServices"
        std::string bytes; // exactly what was stored
    };

    // The chosen state, or nothing when no copy is usable (the caller starts a new game). Every copy
    // present but unreadable is added to `rejected` when given, so the caller can keep it aside before
    // the next save overwrites it.
    static std::optional<GameState> Select(const Copies& copies, const std::string& key,
                                           std::vector<RejectedCopy>* rejected = nullptr);

    // The cloud write arbitration, with the load's rule: true when the local state's JSON has more play time
    // than the stored cloud copy's (a tie goes to the cloud); a cloud copy that cannot be read never keeps
    // a readable local one out.
    static bool LocalReplacesCloud(const std::string& localJson, const std::string& cloudJson);
    // The backend copy (plain JSON) when it reads and is in range, or nothing (logged).
    static std::optional<GameState> DecodeBackend(const std::string& text);
    // The game-services copy in its earlier (masked) or current (compressed) form, or nothing; out of
    // range is nothing too (both logged).
    static std::optional<GameState> DecodeGameServices(const std::vector<std::uint8_t>& bytes,
                                                       const std::string& key);
    // The local copy in the oldest (plain), earlier (masked) or current (Base64) form, or nothing; out of
    // range is nothing too (both logged).
    static std::optional<GameState> DecodeLocal(const std::string& text, const std::string& key);
};

} // namespace Brannok
