#pragma once

#include "content/EnumNames.h"

namespace Brannok {

// The tasks panel filter; a task's filter is the value named like its cave id.
enum class TaskFilterType : int {
    All = 0,
    Daily = 1,
    C001,
    C002,
    C003,
    C004,
    C005,
    C006,
    C007,
    C008,
    C009,
    C010,
    C011,
    C012,
    C013,
    C014,
    C015,
    C016,
    C017
};

// Names of the task filters.
template <> struct EnumNames<TaskFilterType> {
    static constexpr std::array<std::string_view, 19> names = {
        "All",  "Daily", "C001", "C002", "C003", "C004", "C005", "C006", "C007", "C008",
        "C009", "C010",  "C011", "C012", "C013", "C014", "C015", "C016", "C017"};
};

} // namespace Brannok
