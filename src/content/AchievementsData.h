#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/AchievementData.h"

namespace Engine {
class JsonReader;
}

namespace Brannok {

// The achievement table and the two leaderboard ids of the game services (the asset "Achievements").
struct AchievementsData {
    // Every rung, in table order; the rungs of one counter form its ladder in ascending order.
    std::vector<AchievementData> Achievements;
    // Leaderboard of the highest player level (cave level).
    std::string CaveLevelLeaderboard;
    // Leaderboard of the rebirth count.
    std::string RebirthCountLeaderboard;

    // The rungs of a counter, in ladder order.
    std::vector<const AchievementData*> Ladder(AchievementCounter counter) const;

    // Reads the asset; every problem (unknown counter, repeated id, a ladder out of order, a cave the
    // content lacks) is recorded on the reader with its field.
    static AchievementsData Read(Engine::JsonReader& reader,
                                 const std::function<bool(std::string_view caveId)>& caveExists);
};

} // namespace Brannok
