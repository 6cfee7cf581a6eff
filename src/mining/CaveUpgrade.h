#pragma once

namespace Brannok {

class GameManager;
struct CaveData;
struct CaveLevelData;
struct ItemData;
struct PlayerState;

// Raising a cave's level: the next level's costs (money, experience and items, CaveData::GetLevelData)
// are paid once the player holds every one of them, and a cave at its maximum level sells nothing. The
// cave upgrade panel and the balance simulator upgrade through it.
class CaveUpgrade {
public:
    // The units of an item the player holds: the resource stack's count for a resource, else the count of
    // the first inventory stack of the id.
    static int OwnedCount(const PlayerState& player, const ItemData& item);
    // The cave's level (1 while it has no record).
    static int Level(GameManager& gameManager, const CaveData& cave);
    // True at the cave's last level.
    static bool IsMaxLevel(GameManager& gameManager, const CaveData& cave);
    // What the cave's next level costs; null at its last level.
    static const CaveLevelData* NextLevelCost(GameManager& gameManager, const CaveData& cave);
    // True while below the last level with every cost of the next level held.
    static bool CanUpgrade(GameManager& gameManager, const CaveData& cave);
    // Raises the cave's level, then takes the money, the experience and the items the level cost; false
    // (nothing changes) when CanUpgrade is false.
    static bool Upgrade(GameManager& gameManager, const CaveData& cave);
};

} // namespace Brannok
