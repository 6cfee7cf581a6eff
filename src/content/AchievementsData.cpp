/*
 * Reads the leaderboard ids and the achievement rungs from JSON, checking each row against the
 * ones before it, and later hands out the rungs of one counter. Rungs of all counters share one
 * list in content order, which the reader forces to rise in threshold within each counter, so a
 * ladder needs no sorting.
 */
#include "content/AchievementsData.h"

#include <map>
#include <set>

#include "platform/engine/JsonReader.h"

namespace Brannok {

namespace {

// Counters whose rungs are met by a state rather than a number.
bool HasThreshold(AchievementCounter counter) {
    return counter != AchievementCounter::AllRuneSlotsFilled && counter != AchievementCounter::MaxRuneLevel &&
           counter != AchievementCounter::CaveUnlocked;
}

} // namespace

// The pointers lead into Achievements, so they hold only while that list lives and is not changed.
// A counter without rungs gives an empty ladder.
std::vector<const AchievementData*> AchievementsData::Ladder(AchievementCounter counter) const {
    std::vector<const AchievementData*> ladder;
    for (const AchievementData& rung : Achievements) {
        if (rung.Counter == counter) {
            ladder.push_back(&rung);
        }
    }
    return ladder;
}

AchievementsData AchievementsData::Read(Engine::JsonReader& reader,
                                        const std::function<bool(std::string_view caveId)>& caveExists) {
    AchievementsData data;
    auto boards = reader.Object("Leaderboards");
    data.CaveLevelLeaderboard = boards.String("CaveLevel");
    data.RebirthCountLeaderboard = boards.String("RebirthCount");
    boards.RejectUnknownKeys();
    std::set<std::string> ids;
    std::map<AchievementCounter, int> lastThreshold;
    for (auto& row : reader.Array("Achievements", 1)) {
        AchievementData rung;
        rung.Id = row.String("Id");
        // Empty ids are left out of this check, so several rungs may have none.
        if (!rung.Id.empty() && !ids.insert(rung.Id).second) {
            row.Fail("Id", "expected a unique id, \"" + rung.Id + "\" is listed twice");
        }
        rung.Counter = ReadEnum<AchievementCounter>(row, "Counter");
        if (rung.Counter == AchievementCounter::CaveUnlocked) {
            rung.CaveId = row.String("Cave");
            if (!rung.CaveId.empty() && !caveExists(rung.CaveId)) {
                row.Fail("Cave", "expected the id of a cave in Data/Caves, found \"" + rung.CaveId + "\"");
            }
        } else if (HasThreshold(rung.Counter)) {
            rung.Threshold = row.Int("Threshold", 1);
            const auto previous = lastThreshold.find(rung.Counter);
            // Compared per counter, so ladders may be interleaved: BlockDestroyed 100, ClickCount
            // 50, BlockDestroyed 500 passes, but another BlockDestroyed 500 after that is
            // reported, as equal is not enough.
            if (previous != lastThreshold.end() && rung.Threshold <= previous->second) {
                row.Fail("Threshold", "expected more than the previous rung of " +
                                          std::string(EnumName(rung.Counter)) + " (" +
                                          std::to_string(previous->second) + ")");
            }
            lastThreshold[rung.Counter] = rung.Threshold;
        }
        // Comes after the reads above, which differ by counter: Cave for CaveUnlocked, Threshold
        // for the numeric ones, neither for the two rune counters.
        row.RejectUnknownKeys();
        data.Achievements.push_back(std::move(rung));
    }
    reader.RejectUnknownKeys();
    return data;
}

} // namespace Brannok
