#pragma once

#include <string>

#include "content/EnumNames.h"

namespace Brannok {

// The kind of a daily reward.
enum class DailyRewardType : int { Item = 0, Key = 1 };

// Names of the daily reward kinds, as content writes them.
template <> struct EnumNames<DailyRewardType> {
    static constexpr std::array<std::string_view, 2> names = {"Item", "Key"};
};

// One day of the daily reward calendar; ItemDailyRewardData and KeyDailyRewardData derive from it.
struct DailyRewardDataBase {
    virtual ~DailyRewardDataBase() = default;

    // Kind of reward.
    DailyRewardType Type = DailyRewardType::Item;
    // Asset name ("Daily_3"); the number after the first "_" is the day that orders the calendar.
    std::string Name;
    // That day number.
    int Day = 0;
};

} // namespace Brannok
