#pragma once

#include <vector>

#include "content/ChestData.h"
#include "content/CraftItemData.h"
#include "content/KeyExchangeOffer.h"
#include "content/PickaxeUpgradeData.h"

namespace Brannok {

// Designer-set values of scene objects (read from "Scene/..."): upgrade price tables, chests, key
// exchange offers, recipes and the timers of the cave screen's gift and bonus box.
struct SceneData {
    // Speed (damage level) upgrade tab.
    PickaxeUpgradeData SpeedUpgrade;
    // Wealth upgrade tab.
    PickaxeUpgradeData WealthUpgrade;
    // Experience upgrade tab.
    PickaxeUpgradeData ExperienceUpgrade;
    // Auto-click upgrade tab.
    PickaxeUpgradeData AutoClickUpgrade;
    // One chest per rarity, in rarity order.
    std::vector<ChestData> Chests;
    // The key exchange offers, in panel order.
    std::vector<KeyExchangeOffer> KeyExchangeOffers;
    // Crafting recipes, in panel order.
    std::vector<CraftItemData> CraftItems;
    // Money price of combining runes.
    int PriceToCombine = 0;
    // Seconds in the cave before the ad gift button appears.
    float TimeToShowGift = 0;
    // Shortest wait before the bonus box appears, in seconds.
    float TimeToShowBonusBoxMin = 0;
    // Longest wait before the bonus box appears, in seconds.
    float TimeToShowBonusBoxMax = 0;
    // Fewest resources a bonus box sends.
    int BonusBoxMinResourceCount = 1;
    // Most resources a bonus box sends.
    int BonusBoxMaxResourceCount = 1;
};

} // namespace Brannok
