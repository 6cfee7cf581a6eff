#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Brannok {

// Which automatic backups of the save are kept, in three layers on the trusted clock: the last 10
// backups (made at most one per 5 minutes), the first backup of each of the last 7 days (today
// included) and the first of each of the last 4 weeks (weeks start on Monday, days and weeks in UTC).
// Keeping the first of a day or week, not the last, means a kept backup never has to be replaced.
class BackupPolicy {
public:
    // Shortest time between two automatic backups, in seconds.
    static constexpr std::int64_t SPACING_SECONDS = 5 * 60;
    // Backups kept in the recent layer.
    static constexpr std::size_t RECENT_COUNT = 10;
    // Days with a kept backup, today included.
    static constexpr std::int64_t DAILY_DAYS = 7;
    // Weeks with a kept backup, this week included.
    static constexpr std::int64_t WEEKLY_WEEKS = 4;

    // The layer that keeps a backup.
    enum class Layer { Recent, Daily, Weekly };

    // True when a save at `now` should also be backed up: no backup was made in the spacing before it
    // (a backup dated after now, from a clock that went back, does not count).
    static bool IsDue(const std::vector<std::int64_t>& times, std::int64_t now);
    // For each backup time (in ascending order; equal times allowed), the layer that keeps it at `now`,
    // or nothing when it is to be pruned. The recent layer is named first, then daily, then weekly. A
    // backup dated after `now` (a clock that ran ahead) counts as older than every other one for the
    // recent layer and is never the first of a day or a week.
    static std::vector<std::optional<Layer>> Layers(const std::vector<std::int64_t>& ascending,
                                                    std::int64_t now);
};

} // namespace Brannok
