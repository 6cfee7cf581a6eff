/*
 * Shifts timestamps taken during offline play onto the trusted clock. Start::Of captures the
 * starting time and the recycler's batch before play alters them; Move later uses that snapshot to
 * choose which stamps to shift. Each call adds the gap again, so it must run once per gap.
 */
#include "core/OfflineStamps.h"

#include "core/GameState.h"
#include "services/UnixTime.h"

namespace Brannok {

namespace {

// Moves one stamp taken from `from` on by `by` seconds.
template <class Stamp> void MoveStamp(Stamp& stamp, std::int64_t from, std::int64_t by) {
    // Widened to 64 bits so the sum is formed before ToSaved narrows it.
    const std::int64_t value = static_cast<std::int32_t>(stamp);
    // With from 1000 and by 500, 1200 becomes 1700 while 900 stays.
    if (value >= from && value > 0) {
        stamp = UnixTime::ToSaved(value + by);
    }
}

} // namespace

OfflineStamps::Start OfflineStamps::Start::Of(const GameState& state, std::int64_t time, bool sawTime) {
    const PlayerState& player = state.PlayerState;
    Start start;
    start.time = time;
    start.sawTime = sawTime;
    start.recyclerId = player.RecyclingState.ResourceItem.Id;
    start.recyclerCount = player.RecyclingState.ResourceItem.Count;
    start.recycled = player.Stats.RecycleItemsCount;
    return start;
}

bool OfflineStamps::Start::SameRecyclerBatch(const GameState& state) const {
    const PlayerState& player = state.PlayerState;
    const ResourceItemState& batch = player.RecyclingState.ResourceItem;
    const std::int64_t recycledSince = static_cast<std::int64_t>(player.Stats.RecycleItemsCount) - recycled;
    // A batch of 10 with 4 recycled since must have 6 left. An empty recycler at the start never
    // matches.
    return !recyclerId.empty() && batch.Id == recyclerId &&
           static_cast<std::int64_t>(batch.Count) + recycledSince == recyclerCount;
}

void OfflineStamps::Move(GameState& state, const Start& start, std::int64_t by) {
    PlayerState& player = state.PlayerState;
    for (BoosterState& booster : player.BoosterStates) {
        MoveStamp(booster.ActiveTimestamp, start.time, by);
    }
    if (player.GameShop) {
        MoveStamp(player.GameShop->LastUpdateTimestamp, start.time, by);
    }
    MoveStamp(player.LastDailyRewardTimestamp, start.time, by);
    RecyclingState& recycling = player.RecyclingState;
    MoveStamp(recycling.FirstWatchRewardAdTimestamp, start.time, by);
    // The same batch keeps its stamp, even one renewed offline, so the gap still counts towards
    // its recycling.
    if (!start.SameRecyclerBatch(state)) {
        MoveStamp(recycling.LastTimestamp, start.time, by);
    }
}

} // namespace Brannok
