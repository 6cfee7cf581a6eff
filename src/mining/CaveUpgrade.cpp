/*
 * Prices the next level of a cave and charges the player for it. The queries start from the level
 * in the cave's state record, and a null cost stands for a cave with nothing left to buy.
 * CanUpgrade compares that cost with what the player holds, and Upgrade does nothing until
 * CanUpgrade agrees. No state is kept here: it is read through the game manager on each call and
 * changed through the manager's operations.
 */
#include "mining/CaveUpgrade.h"

#include "content/CaveData.h"
#include "content/ItemData.h"
#include "core/GameManager.h"

namespace Brannok {

int CaveUpgrade::OwnedCount(const PlayerState& player, const ItemData& item) {
    if (item.ItemType == ItemType::Resource) {
        for (const ResourceItemState& stack : player.ResourceItems) {
            if (stack.Id == item.Id) {
                return stack.Count;
            }
        }
        return 0;
    }
    for (const ItemState& stack : player.Items) {
        if (stack.Id == item.Id) {
            return stack.Count;
        }
    }
    return 0;
}

int CaveUpgrade::Level(GameManager& gameManager, const CaveData& cave) {
    const CaveState* state = gameManager.GetCaveState(cave.Id);
    return state != nullptr ? static_cast<int>(state->Level) : 1;
}

bool CaveUpgrade::IsMaxLevel(GameManager& gameManager, const CaveData& cave) {
    return Level(gameManager, cave) >= cave.MaxLevel();
}

// The cost is looked up with the current level, so going from level 3 to 4 asks for
// GetLevelData(3). Testing the maximum first keeps the lookup below MaxLevel.
const CaveLevelData* CaveUpgrade::NextLevelCost(GameManager& gameManager, const CaveData& cave) {
    return IsMaxLevel(gameManager, cave) ? nullptr : &cave.GetLevelData(Level(gameManager, cave));
}

bool CaveUpgrade::CanUpgrade(GameManager& gameManager, const CaveData& cave) {
    const CaveLevelData* cost = NextLevelCost(gameManager, cave);
    if (cost == nullptr) {
        return false;
    }
    const PlayerState& player = gameManager.GameState().PlayerState;
    if (player.Money < cost->MineralsCountToUnlock || player.Experience < cost->ExperienceCountToUnlock) {
        return false;
    }
    for (const CaveLevelItemData& need : cost->ItemsToUnlock) {
        if (OwnedCount(player, *need.ItemData) < need.Count) {
            return false;
        }
    }
    return true;
}

bool CaveUpgrade::Upgrade(GameManager& gameManager, const CaveData& cave) {
    if (!CanUpgrade(gameManager, cave)) {
        return false;
    }
    // Copied before the level goes up: NextLevelCost reads the current level, so afterwards it
    // would answer with the following level's price, or null at the last one.
    const CaveLevelData cost = *NextLevelCost(gameManager, cave);
    gameManager.UpgradeCaveLevel(cave.Id);
    if (cost.MineralsCountToUnlock > 0) {
        gameManager.AddMoney(-cost.MineralsCountToUnlock);
    }
    if (cost.ExperienceCountToUnlock > 0) {
        gameManager.AddExperience(-cost.ExperienceCountToUnlock);
    }
    for (const CaveLevelItemData& need : cost.ItemsToUnlock) {
        if (need.ItemData->ItemType == ItemType::Resource) {
            gameManager.AddResourceItem(need.ItemData->Id, -need.Count);
        } else {
            gameManager.RemoveItemFromInventory(need.ItemData->Id, need.Count);
        }
    }
    return true;
}

} // namespace Brannok
