#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/LeaderboardPage.h"

namespace Sdk {

class CouchSession;

// Leaderboards shared by every player, in the server's "leaderboards" database: one document per player
// and board, id "<player>-<board>", {"player": id, "board": board, "score": n}. The operator's validation
// lets a player write only their own documents; an index on (board, score) serves the ranking queries
// (`_find`). A player keeps their best: a lower score never replaces a higher one. Every answer is
// type-checked; a document of the wrong shape fails the whole answer. Blocks on the network, so it is used
// from the session's worker thread.
class CouchLeaderboards {
public:
    // The database of the scores.
    static constexpr const char* DATABASE = "leaderboards";
    // Players counted above this one at most; further down the rank reads "beyond" this many.
    static constexpr int RANK_COUNT_LIMIT = 1000;
    // Largest answer of a query or a score document.
    static constexpr std::size_t ANSWER_MAX_BYTES = 1024 * 1024;
    // Highest score accepted (the game's counters are 32-bit).
    static constexpr std::int64_t MAX_SCORE = 2147483647;

    // Outcome of a score report.
    struct SubmitResult {
        bool ok = false;     // the server holds the player's best (the new score, or a higher one)
        bool stored = false; // the new score was written
        std::string error;   // why it failed
    };

    // Works through the session (which must outlive it) for the player with the given id.
    CouchLeaderboards(CouchSession& session, std::string playerId);

    // Keeps the score as the player's best on the board unless a higher one is stored.
    SubmitResult Submit(const std::string& board, std::int64_t score);
    // The board's `limit` best scores, highest first, and this player's own score and rank.
    LeaderboardPage Top(const std::string& board, int limit);

    // The player these scores belong to.
    const std::string& PlayerId() const { return _playerId; }

private:
    std::string DocumentPath(const std::string& board) const;
    // Reads this player's stored document: ok with nothing when there is none.
    bool ReadOwn(const std::string& board, std::optional<std::int64_t>& score, std::string& revision,
                 std::string& error) const;
    // Runs a `_find` query; false with the reason when the answer is not a list of well-formed scores.
    bool Find(const std::string& query, std::vector<LeaderboardPage::Entry>& entries,
              std::string& error) const;
    int CountAbove(const std::string& board, std::int64_t score, bool& beyond, std::string& error) const;

    CouchSession& _session;
    std::string _playerId;
};

} // namespace Sdk
