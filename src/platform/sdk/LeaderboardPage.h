#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Sdk {

// One leaderboard as the game shows it: the best scores of every player, highest first, and where this
// player stands.
struct LeaderboardPage {
    // One player's best score on the board.
    struct Entry {
        std::string player;     // the player's id
        std::int64_t score = 0; // their best score
        int rank = 0;           // 1 for the highest; equal scores share a rank
        bool own = false;       // the entry is this player's
    };

    bool ok = false;                      // the page was read
    std::string error;                    // why it was not
    std::string board;                    // the board's id
    std::vector<Entry> top;               // the best scores, highest first
    std::optional<std::int64_t> ownScore; // this player's best; nothing before their first score
    int ownRank = 0;                      // this player's rank; 0 without a score
    bool ownRankBeyond = false;           // more players than can be counted are above: the rank is a floor
    std::int64_t fetchedAt = 0;           // Unix time it was read (trusted clock)
};

} // namespace Sdk
