#pragma once

#include "content/DailyRewardDataBase.h"
#include "content/RarityType.h"

namespace Brannok {

// A daily reward of keys of one rarity.
struct KeyDailyRewardData : DailyRewardDataBase {
    // Rarity of the keys.
    Brannok::RarityType RarityType = Brannok::RarityType::Common;
    // Name of the icon shown for the day.
    std::string Icon;
    // How many keys.
    int Count = 1;
};

} // namespace Brannok
