#pragma once

#include <string>

namespace Brannok {

class EconomyGame;
struct ResourceItemData;
struct StorageState;

// The storage's rules: each resource unit placed raises the experience the storage pays every second
// (the game manager pays the stored rate), up to a capacity that grows with the storage level, which
// money buys up to MaxStorageLevel.
class Storage {
public:
    // Works on the game's storage state; the game must outlive this.
    explicit Storage(EconomyGame& game);

    // The storage's saved record.
    StorageState& State() const;
    // The capacity in experience per second at a level with the player's "storage_capacity_multiplier"
    // bonus: the game data's formula, which the content check bounds at load.
    int GetStorageMaxExperiencePerSecond(int storageLevel) const;
    // The money price of going from a level to the next (the game data's formula), shown and charged.
    int GetStorageUpgradePrice(int storageLevel) const;
    // True at MaxStorageLevel (or above it, from an older content).
    bool IsMaxLevel() const;
    // True while below the maximum level with the money for the next one.
    bool CanUpgradeStorage() const;
    // Raises the level by one, limited to MaxStorageLevel, and notifies; the capacity grows, the rate stays.
    void UpgradeStorage();
    // Pays the price of the current level and upgrades; false (nothing changes) when not allowed.
    bool BuyUpgrade();
    // Adds to the stored rate, kept within 0..capacity, and notifies.
    void AddStorageExperiencePerSecond(float count);
    // Rate one unit of the resource adds (its ExperiencePerSecond times the eps multiplier).
    float ExperiencePerUnit(const ResourceItemData& resource) const;
    // Places up to count units of a resource stack (clamped to the stack): only the units needed to
    // fill the storage leave the inventory, none when it is full. Returns the units taken.
    int PlaceResources(const std::string& resourceId, int count);

private:
    EconomyGame& _game;
};

} // namespace Brannok
