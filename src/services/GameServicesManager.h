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

// The game's wrapper for the platform saved game "game_state": read once at launch into Data, written
// with the played time as metadata on cloud turns, only for a signed-in player.
class GameServicesManager : public Engine::Node, public Singleton<GameServicesManager> {
public:
    // Works on the profile, which must outlive this manager.
    explicit GameServicesManager(Sdk::LocalGameServices& services);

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
    // Reports a leaderboard score for a signed-in player; a failure is only logged.
    void ReportScore(std::int64_t value, const std::string& leaderboardId);
    // The local profile, for the achievement and leaderboard views.
    const Sdk::LocalGameServices& Profile() const { return _services; }

    // The saved game's bytes as read at launch; nothing when none was read.
    const std::optional<std::vector<std::uint8_t>>& Data() const { return _data; }

private:
    Sdk::LocalGameServices& _services;
    std::optional<std::vector<std::uint8_t>> _data;
    std::string _savedGameName; // the saved game opened at launch; empty before
};

} // namespace Brannok
