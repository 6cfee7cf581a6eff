#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/RarityType.h"
#include "economy/EconomyCounter.h"

namespace Engine {
class Random;
}

namespace Brannok {

struct CaveData;
struct CraftItemData;
struct GameState;
struct ItemData;
struct RebirthUpgrade;
struct ResourceItemData;
namespace Settings {
struct GameData;
}

// What the economy rules (storage, recycling, the game shop, selling, crafting, geodes) need of the
// game: the live state, the content, the trusted clock, the random source and the game-manager
// operations that pay and take. The game scene passes an adapter over GameManager
// (GameManagerEconomyGame); tests and the balance simulator pass a small in-memory game, so the rules
// run with no interface objects.
class EconomyGame {
public:
    // Property list of a product analytics event, in the order given.
    using AnalyticsProperties = std::vector<std::pair<std::string, std::string>>;

    virtual ~EconomyGame() = default;

    // The live saved state.
    virtual Brannok::GameState& State() = 0;
    // Global tuning.
    virtual const Settings::GameData& GameData() const = 0;
    // Every non-resource item definition, in load order.
    virtual const std::vector<const ItemData*>& Items() const = 0;
    // The non-resource item definition with the id; null when none has it.
    virtual const ItemData* FindItem(std::string_view id) const = 0;
    // The resource definition with the id; null when none has it.
    virtual const ResourceItemData* FindResourceItem(std::string_view id) const = 0;
    // The crafting recipes, in panel order.
    virtual const std::vector<CraftItemData>& CraftItems() const = 0;
    // The caves in opening order.
    virtual const std::vector<CaveData>& Caves() const = 0;
    // The rebirth upgrade definition with the id; null when none has it.
    virtual const RebirthUpgrade* FindRebirthUpgrade(std::string_view id) const = 0;
    // The game's random source (float draws include both ends, integer draws exclude the upper one).
    virtual Engine::Random& Random() = 0;
    // The trusted clock: Unix seconds now.
    virtual int Now() const = 0;
    // 1 + value x level / 100 of the rebirth upgrade "eps_multiplier".
    virtual float ExperiencePerSecondMultiplier() const = 0;

    // Adds money (negative spends) and notifies.
    virtual void AddMoney(int count) = 0;
    // Adds experience (negative spends) and notifies.
    virtual void AddExperience(int count) = 0;
    // Adds keys of a rarity and notifies.
    virtual void AddKey(RarityType rarity, int count) = 0;
    // Adds units to the inventory stack of the id and custom value (or a new stack) and notifies.
    virtual void AddItem(const std::string& id, int count, const std::string& customValue) = 0;
    // Adds to a resource stack (negative removes) and notifies.
    virtual void AddResourceItem(const std::string& id, int count) = 0;
    // Takes units of the id from the inventory stacks in list order.
    virtual void RemoveItemFromInventory(const std::string& id, int count) = 0;
    // Saves the game now.
    virtual void SaveGame() = 0;
    // Sends a product analytics event.
    virtual void LogProductEvent(const std::string& name, const AnalyticsProperties& properties) = 0;
    // Tells the achievement checks a lifetime counter has a new value.
    virtual void CounterChanged(EconomyCounter counter, int value) = 0;
    // Raises the storage-level notification.
    virtual void StorageLevelChanged() = 0;
    // Raises the experience-per-second notification.
    virtual void ExperiencePerSecondChanged() = 0;

    // Value x level of a rebirth upgrade: the bonus it gives now (0 when not bought).
    float RebirthUpgradeBonus(std::string_view id);
};

} // namespace Brannok
