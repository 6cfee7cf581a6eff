#pragma once

#include "economy/EconomyGame.h"

namespace Brannok {

class GameManager;

// The economy rules' view of the live game manager: state, content, trusted clock and random source
// come from it, and payouts and notifications go through its operations. It holds nothing of its own,
// so one can be made wherever a rule needs it.
class GameManagerEconomyGame : public EconomyGame {
public:
    // Works on the game manager (its state must exist before any rule runs), which must outlive this.
    explicit GameManagerEconomyGame(GameManager& gameManager);

    Brannok::GameState& State() override;
    const Settings::GameData& GameData() const override;
    const std::vector<const ItemData*>& Items() const override;
    const ItemData* FindItem(std::string_view id) const override;
    const ResourceItemData* FindResourceItem(std::string_view id) const override;
    const std::vector<CraftItemData>& CraftItems() const override;
    const std::vector<CaveData>& Caves() const override;
    const RebirthUpgrade* FindRebirthUpgrade(std::string_view id) const override;
    Engine::Random& Random() override;
    // ServerTimeManager::ServerTime of the game manager's services.
    int Now() const override;
    float ExperiencePerSecondMultiplier() const override;
    void AddMoney(int count) override;
    void AddExperience(int count) override;
    void AddKey(RarityType rarity, int count) override;
    void AddItem(const std::string& id, int count, const std::string& customValue) override;
    void AddResourceItem(const std::string& id, int count) override;
    void RemoveItemFromInventory(const std::string& id, int count) override;
    void SaveGame() override;
    void LogProductEvent(const std::string& name, const AnalyticsProperties& properties) override;
    // Raises GameManager::onEconomyCounterChanged.
    void CounterChanged(EconomyCounter counter, int value) override;
    // Raises GameManager::onStorageLevelChanged.
    void StorageLevelChanged() override;
    // Raises GameManager::onExperiencePerSecondChanged.
    void ExperiencePerSecondChanged() override;

private:
    GameManager& _gameManager;
};

} // namespace Brannok
