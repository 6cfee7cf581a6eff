#pragma once

#include <string>

#include "content/EnumNames.h"

namespace Brannok {

// The player counter an achievement ladder watches.
enum class AchievementCounter : int {
    DailyRewardStrike = 0,
    BlockDestroyed,
    ClickCount,
    RecycleItemsCount,
    PlacedItemsToStorage,
    RebirthCount,
    CombineRuneCount,
    CompletedTasks,
    UseDynamiteCount,
    ChestOpenedCount,
    ExchangedKeyCount,
    BuyItemsInGameShop,
    GameShopUpdateItemsCount,
    BreakRuneCount,
    SellItemsCount,
    UseBoostersCount,
    DeleteItemsCount,
    AllRuneSlotsFilled,
    MaxRuneLevel,
    CaveLevel,
    CaveUnlocked,
    PickaxeDamageLevel,
    PickaxeWealthLevel,
    PickaxeExperienceLevel,
    PickaxeAutoClickLevel
};

// Names of the counters, as content writes them.
template <> struct EnumNames<AchievementCounter> {
    static constexpr std::array<std::string_view, 25> names = {"DailyRewardStrike",
                                                               "BlockDestroyed",
                                                               "ClickCount",
                                                               "RecycleItemsCount",
                                                               "PlacedItemsToStorage",
                                                               "RebirthCount",
                                                               "CombineRuneCount",
                                                               "CompletedTasks",
                                                               "UseDynamiteCount",
                                                               "ChestOpenedCount",
                                                               "ExchangedKeyCount",
                                                               "BuyItemsInGameShop",
                                                               "GameShopUpdateItemsCount",
                                                               "BreakRuneCount",
                                                               "SellItemsCount",
                                                               "UseBoostersCount",
                                                               "DeleteItemsCount",
                                                               "AllRuneSlotsFilled",
                                                               "MaxRuneLevel",
                                                               "CaveLevel",
                                                               "CaveUnlocked",
                                                               "PickaxeDamageLevel",
                                                               "PickaxeWealthLevel",
                                                               "PickaxeExperienceLevel",
                                                               "PickaxeAutoClickLevel"};
};

// One rung of an achievement ladder: reported as complete once its counter reaches the threshold.
struct AchievementData {
    // The game-services id of the achievement; localisation "Achievements/" + Id.
    std::string Id;
    // What is counted.
    AchievementCounter Counter = AchievementCounter::BlockDestroyed;
    // The counter value that completes it (unused by the rune-slot rungs and by CaveUnlocked).
    int Threshold = 0;
    // The cave whose record completes a CaveUnlocked rung.
    std::string CaveId;
};

} // namespace Brannok
