#include "core/BackupPolicy.h"

#include <algorithm>

namespace Brannok {

namespace {

constexpr std::int64_t DAY = 24 * 60 * 60;
constexpr std::int64_t WEEK = 7 * DAY;
// 1 January 1970 was a Thursday: shifting by three days starts weeks on Monday.
constexpr std::int64_t MONDAY_SHIFT = 3 * DAY;

// Rounds towards minus infinity, where plain division rounds towards zero: one second before 1970
// is day -1, not a second day 0.
std::int64_t Floor(std::int64_t value, std::int64_t unit) {
    return value >= 0 ? value / unit : -((-value + unit - 1) / unit);
}

std::int64_t DayOf(std::int64_t time) {
    return Floor(time, DAY);
}

std::int64_t WeekOf(std::int64_t time) {
    // Monday 5 January 1970 is day 4; shifted to 7 it opens week 1.
    return Floor(time + MONDAY_SHIFT, WEEK);
}

// Marks the first backup of each period younger than `count` periods with the layer, where none is
// marked yet.
template <class PeriodOf>
void KeepFirstOfEach(const std::vector<std::int64_t>& ascending, std::int64_t now, std::int64_t count,
                     PeriodOf periodOf, BackupPolicy::Layer layer,
                     std::vector<std::optional<BackupPolicy::Layer>>& layers) {
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        const std::int64_t period = periodOf(ascending[i]);
        const bool first = i == 0 || periodOf(ascending[i - 1]) != period;
        const std::int64_t age = periodOf(now) - period;
        if (first && age >= 0 && age < count && !layers[i]) {
            layers[i] = layer;
        }
    }
}

} // namespace

bool BackupPolicy::IsDue(const std::vector<std::int64_t>& times, std::int64_t now) {
    // A backup exactly 300 seconds old no longer blocks a new one.
    return std::none_of(times.begin(), times.end(),
                        [now](std::int64_t t) { return t <= now && now - t < SPACING_SECONDS; });
}

std::vector<std::optional<BackupPolicy::Layer>>
BackupPolicy::Layers(const std::vector<std::int64_t>& ascending, std::int64_t now) {
    std::vector<std::optional<Layer>> layers(ascending.size());
    // The recent layer takes the newest backups made up to now; one dated later (a clock that ran ahead)
    // ranks below all of them, so it goes once enough backups follow it instead of staying for ever.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        if (ascending[i] > now) {
            order.push_back(i);
        }
    }
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        if (ascending[i] <= now) {
            order.push_back(i);
        }
    }
    const std::size_t recentStart = order.size() > RECENT_COUNT ? order.size() - RECENT_COUNT : 0;
    for (std::size_t k = recentStart; k < order.size(); ++k) {
        layers[order[k]] = Layer::Recent;
    }
    KeepFirstOfEach(ascending, now, DAILY_DAYS, DayOf, Layer::Daily, layers);
    KeepFirstOfEach(ascending, now, WEEKLY_WEEKS, WeekOf, Layer::Weekly, layers);
    return layers;
}

} // namespace Brannok
