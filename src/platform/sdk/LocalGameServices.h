#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Sdk {

// The platform game-services profile of this machine: a signed-in local player, saved games kept in a
// folder (`<name>.bin` with the bytes, `<name>.meta.json` with the played time and a revision counter),
// and the player's achievements (`achievements.json`) and best leaderboard scores (`leaderboards.json`);
// every file is written atomically. Like a platform's saved games, a commit made from an outdated copy
// (another game committed since it was opened) is resolved by keeping the copy with the longer played time.
class LocalGameServices {
public:
    // A saved game as read back.
    struct SavedGame {
        std::vector<std::uint8_t> data; // the saved bytes
        std::int64_t playedSeconds = 0; // the played-time metadata
        std::int64_t revision = 0;      // counts the commits; a commit names the one it was made from
    };
    // What a commit did.
    enum class CommitOutcome {
        Written,    // the bytes and played time are stored
        KeptLonger, // another commit since the base has a longer played time: it stays
        Failed,     // nothing could be written (the previous copy stays)
    };
    // An achievement the player has made progress on.
    struct Achievement {
        std::string id;              // the service id of the achievement
        double percent = 0;          // progress, 100 when unlocked
        std::int64_t unlockedAt = 0; // Unix time it reached 100 (0 while locked)
    };
    // The player's best score on a leaderboard.
    struct Score {
        std::string leaderboardId;   // the service id of the leaderboard
        std::int64_t best = 0;       // the highest value reported
        std::int64_t reportedAt = 0; // Unix time the best value was reported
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
    // Replaces the saved game's bytes and played time. baseRevision is the revision the caller last read
    // or wrote (0 for none): when the stored copy has moved on since and was played longer, it is kept.
    // A written commit sets baseRevision to the new revision; a failure gives the reason in error.
    CommitOutcome Commit(const std::string& name, const std::vector<std::uint8_t>& data,
                         std::int64_t playedSeconds, std::int64_t& baseRevision, std::string& error);

    // Records achievement progress (0..100, clamped; progress never goes back) for a signed-in player;
    // false with the reason when not signed in or not written.
    bool ReportProgress(const std::string& achievementId, double percent, std::string& error);
    // Records a leaderboard score for a signed-in player, kept when it beats the best; false with the
    // reason when not signed in or not written.
    bool ReportScore(const std::string& leaderboardId, std::int64_t value, std::string& error);
    // Every achievement with progress, in the order first reported; empty when none or unreadable.
    std::vector<Achievement> Achievements() const;
    // The best score of every leaderboard reported to, in the order first reported.
    std::vector<Score> Scores() const;

private:
    std::filesystem::path DataFile(const std::string& name) const;
    std::filesystem::path MetaFile(const std::string& name) const;

    std::filesystem::path _root;
    bool _signedIn = false;
};

} // namespace Sdk
