#pragma once

#include <cstdint>
#include <string>

namespace Brannok {

struct GameState;

// The timestamps a game takes while it plays offline run on the offline clock, which goes on from the
// latest time the save had seen and so stands behind the trusted time by however long the game was closed
// before. When the trusted time arrives they move forward by that gap, so what the player started offline
// keeps exactly the time it had, while what was already running before (boosters, the recycler's batch,
// the shop's schedule, the skip window, the daily calendar) sees the gap pass, once.
class OfflineStamps {
public:
    // What offline play started from.
    struct Start {
        // The first second of the offline clock: stamps from it on were taken offline (the save's own are
        // all earlier). 1 for a game that had never seen a time: every stamp was taken offline.
        std::int64_t time = 1;
        // True when the save had seen a time, so the gap before this run is known and owed.
        bool sawTime = false;
        // The recycler's batch then: its resource, its units left and the units recycled ever.
        std::string recyclerId;
        int recyclerCount = 0;
        int recycled = 0;

        // Notes the state's recycler, offline play starting at the time (sawTime: the save had seen one).
        static Start Of(const GameState& state, std::int64_t time, bool sawTime);
        // True when the recycler still holds that batch: the same resource, and its units went down only by
        // the units recycled since (a batch loaded anew breaks that).
        bool SameRecyclerBatch(const GameState& state) const;
    };

    // Moves every stamp from start.time on forward by `by` seconds: running boosters, the shop's last
    // generation, the daily reward's last collection, the recycler's skip window and the recycler's unit in
    // progress, except that of the batch held at the start, which is owed the time the game was closed.
    // A stamp of 0 means "never" and stays; moved stamps saturate to the saved range.
    static void Move(GameState& state, const Start& start, std::int64_t by);
};

} // namespace Brannok
