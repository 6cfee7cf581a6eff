#pragma once

#include <string>

namespace Brannok {
struct BoosterState;
struct CaveState;
struct ItemState;
} // namespace Brannok

namespace Brannok::UI {

// The game-manager operations the cave screen and the cave panels call besides the money and
// experience ones: cave progression, paying items and ending boosters. The game scene passes an adapter
// over GameManager; tests pass a small in-memory one.
class CaveActions {
public:
    virtual ~CaveActions() = default;

    // The state record of a cave, created (level 1, difficulty 1) when missing; null for an unknown id.
    virtual CaveState* GetCaveState(const std::string& id) = 0;
    // Experience needed for the next player level.
    virtual int GetExperienceCountToNextLevel() = 0;
    // The player level-up (the caller made sure the experience is there).
    virtual void UpgradeLevel() = 0;
    // Raises a cave's level by one and notifies.
    virtual void UpgradeCaveLevel(const std::string& caveId) = 0;
    // Makes the cave the current one and notifies.
    virtual void SelectCave(const std::string& id) = 0;
    // Takes units of a non-resource item out of the inventory.
    virtual void RemoveItemFromInventory(const std::string& id, int count) = 0;
    // Adds to a resource stack (negative pays).
    virtual void AddResourceItem(const std::string& id, int count) = 0;
    // Ends a running booster and notifies.
    virtual void RemoveActiveBooster(const BoosterState& state) = 0;
};

} // namespace Brannok::UI
