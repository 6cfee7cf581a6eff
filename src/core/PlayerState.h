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

    // The saved object (or its plain view): every field in declared order, absent records written with their
    // defaults.
    Json ToJson(JsonForm form = JsonForm::Saved) const;
    // Reads a saved object; throws std::invalid_argument when it has the wrong shape.
    static PlayerState FromJson(const Json& j);
    // Field-for-field equality of the plain values (an absent record equals a default one).
    bool operator==(const PlayerState& other) const;
};

} // namespace Brannok
