#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Node.h"

namespace Sdk {
class LocalGameServices;
}

namespace Brannok {

class LeaderboardsManager;

// The game's wrapper for the platform saved game "game_state": read once at launch into Data, written
// with the played time as metadata on cloud turns, only for a signed-in player. A write made from an
// outdated copy keeps whichever copy was played longer. Scores go to the profile's own boards and, with a
// backend that keeps boards shared by every player, there too.
class GameServicesManager : public Engine::Node, public Singleton<GameServicesManager> {
public:
    // Works on the profile, which must outlive this manager; sharedBoards (may be null, else it must
    // outlive the manager too) receives every score the profile accepts.
    explicit GameServicesManager(Sdk::LocalGameServices& services,
                                 LeaderboardsManager* sharedBoards = nullptr);

    // Signs the local player in and reports whether it succeeded.
    void SignIn(const std::function<void(bool)>& callback);
    // True when the local player is signed in.
    bool IsSignedIn() const;
    // Opens and reads the saved game into Data (kept as it was on failure), then calls back once.
    void OpenSavedGame(const std::string& filename, const std::function<void()>& callback);
    // Writes the bytes with the played time to the saved game opened at launch; without one nothing
    // is written.
    void SaveGame(const std::vector<std::uint8_t>& savedData, int secondsPlaytime);

    // Reports achievement progress (100 unlocks it) for a signed-in player; a failure is only logged.
    void ReportAchievementProgress(const std::string& achievementId, double percent);
    // Reports a leaderboard score for a signed-in player (also to the shared boards); a failure is only
    // logged.
    void ReportScore(std::int64_t value, const std::string& leaderboardId);
    // The local profile, for the achievement and leaderboard views.
    const Sdk::LocalGameServices& Profile() const { return _services; }

    // The saved game's bytes as read at launch; nothing when none was read.
    const std::optional<std::vector<std::uint8_t>>& Data() const { return _data; }

private:
    Sdk::LocalGameServices& _services;
    LeaderboardsManager* _sharedBoards = nullptr;
    std::optional<std::vector<std::uint8_t>> _data;
    std::string _savedGameName;          // the saved game opened at launch; empty before
    std::int64_t _savedGameRevision = 0; // of the saved game, as opened or last written
};

} // namespace Brannok
