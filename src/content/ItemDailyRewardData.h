#pragma once

#include "content/DailyRewardDataBase.h"

namespace Brannok {

struct ItemData;

// A daily reward of an item and its count.
struct ItemDailyRewardData : DailyRewardDataBase {
    // The item given.
    const Brannok::ItemData* ItemData = nullptr;
    // How many.
    int Count = 1;
};

} // namespace Brannok
