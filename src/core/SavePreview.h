#pragma once

#include <cstdint>
#include <string>

#include "core/GameState.h"

namespace Brannok {

// What a save holds, in the few numbers a player recognises their game by: shown before an import or a
// restore replaces the save, and beside each backup in the list.
struct SavePreview {
    double PlaytimeSeconds = 0;         // total seconds played
    std::int32_t CaveLevel = 0;         // the player level
    std::int32_t Money = 0;             // minerals held
    std::int64_t LastSaveTimestamp = 0; // trusted time the save was made

    // The preview of a state.
    static SavePreview Of(const GameState& state);
    // One English line for the command line and the log: "play time 1 h 02 min, cave level 3, money 1200".
    std::string Describe() const;
};

} // namespace Brannok
