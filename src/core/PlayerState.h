#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/BoosterState.h"
#include "core/CaveState.h"
#include "core/GameShopState.h"
#include "core/GeodeBreakState.h"
#include "core/ItemState.h"
#include "core/PickaxeState.h"
#include "core/PlayerStatsState.h"
#include "core/RebirthUpgradeState.h"
#include "core/RecordJson.h"
#include "core/RecyclingState.h"
#include "core/ResourceItemState.h"
#include "core/StorageState.h"
#include "core/TaskState.h"
#include "platform/secure/SecureFloat.h"
#include "platform/secure/SecureInt.h"

namespace Brannok {

// The player's progress: currencies, levels, and one record or list per feature.
struct PlayerState {
    // When the last daily reward was taken.
    Toolkit::SecureInt LastDailyRewardTimestamp;
    // Consecutive daily rewards taken.
    Toolkit::SecureInt DailyRewardStrike;
    // Trusted time of the last save; start of the offline period.
    Toolkit::SecureInt LastSaveTimestamp;
    // Total seconds played; decides which saved copy wins at load.
    Toolkit::SecureFloat PlaytimeSeconds;
    // The currency, shown as minerals.
    Toolkit::SecureInt Money;
    // Experience not yet spent on a cave level.
    Toolkit::SecureInt Experience;
    // Player level: the number of caves opened by experience.
    Toolkit::SecureInt CaveLevel;
    // Id of the cave being mined; a loaded state with an empty one counts as no save.
    std::string CurrentCave;
    // Currency of the rebirth upgrades.
    Toolkit::SecureInt RebirthPoints;
    // Common keys held.
    Toolkit::SecureInt CommonKeyCount;
    // Rare keys held.
    Toolkit::SecureInt RareKeyCount;
    // Epic keys held.
    Toolkit::SecureInt EpicKeyCount;
    // Mythical keys held.
    Toolkit::SecureInt MythicalKeyCount;
    // Legendary keys held.
    Toolkit::SecureInt LegendaryKeyCount;
    // Item ids in the quick-use slots of the cave screen.
    std::vector<std::string> QuickSlots;
    // Lifetime counters.
    PlayerStatsState Stats;
    // The recycling machine.
    Brannok::RecyclingState RecyclingState;
    // The storage that yields experience per second.
    Brannok::StorageState StorageState;
    // The geode breaking slots.
    GeodeBreakState GeodeBreak;
    // Pickaxe levels and runes; absent until a new game or a load provides it.
    std::optional<Brannok::PickaxeState> PickaxeState;
    // The game shop; absent until the first shop update (or a load) provides it.
    std::optional<GameShopState> GameShop;
    // Boosters running now.
    std::vector<BoosterState> BoosterStates;
    // Rebirth upgrade levels, one per definition after loading.
    std::vector<RebirthUpgradeState> RebirthUpgradeStates;
    // One entry per opened cave.
    std::vector<CaveState> CaveStates;
    // Inventory of non-resource items.
    std::vector<ItemState> Items;
    // Resource stacks.
    std::vector<ResourceItemState> ResourceItems;
    // Craft recipes already crafted.
    std::vector<std::string> CraftedItemsIds;
    // Open and finished tasks.
    std::vector<TaskState> Tasks;
    // Finished tutorials.
    std::vector<std::string> CompletedTutorialsIds;

    // The record's name in error messages.
    static constexpr const char* RECORD_NAME = "PlayerState";
    // Visits every saved field with its key, in saved order; absent records are written with their defaults.
    template <class Self, class Visit> static void Fields(Self& self, Visit&& visit) {
        visit("LastDailyRewardTimestamp", self.LastDailyRewardTimestamp);
        visit("DailyRewardStrike", self.DailyRewardStrike);
        visit("LastSaveTimestamp", self.LastSaveTimestamp);
        visit("PlaytimeSeconds", self.PlaytimeSeconds);
        visit("Money", self.Money);
        visit("Experience", self.Experience);
        visit("CaveLevel", self.CaveLevel);
        visit("CurrentCave", self.CurrentCave);
        visit("RebirthPoints", self.RebirthPoints);
        visit("CommonKeyCount", self.CommonKeyCount);
        visit("RareKeyCount", self.RareKeyCount);
        visit("EpicKeyCount", self.EpicKeyCount);
        visit("MythicalKeyCount", self.MythicalKeyCount);
        visit("LegendaryKeyCount", self.LegendaryKeyCount);
        visit("QuickSlots", self.QuickSlots);
        visit("Stats", self.Stats);
        visit("RecyclingState", self.RecyclingState);
        visit("StorageState", self.StorageState);
        visit("GeodeBreak", self.GeodeBreak);
        // A null pickaxe stays absent, like a missing one: loading repairs it to a new game's pickaxe.
        visit("PickaxeState", AbsentWhenNull{self.PickaxeState});
        visit("GameShop", self.GameShop);
        visit("BoosterStates", self.BoosterStates);
        visit("RebirthUpgradeStates", self.RebirthUpgradeStates);
        visit("CaveStates", self.CaveStates);
        visit("Items", self.Items);
        visit("ResourceItems", self.ResourceItems);
        visit("CraftedItemsIds", self.CraftedItemsIds);
        visit("Tasks", self.Tasks);
        visit("CompletedTutorialsIds", self.CompletedTutorialsIds);
    }
    // Field-for-field equality of the plain values (an absent record equals a default one).
    bool operator==(const PlayerState& other) const;
};

} // namespace Brannok
