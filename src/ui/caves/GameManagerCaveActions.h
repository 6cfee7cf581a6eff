#pragma once

#include "ui/caves/CaveActions.h"

namespace Brannok {
class GameManager;
}

namespace Brannok::UI {

// The cave actions of the running game: each one is the game manager's operation of the same name.
class GameManagerCaveActions : public CaveActions {
public:
    // Works on the game manager, which must outlive it.
    explicit GameManagerCaveActions(GameManager& gameManager) : _gameManager(gameManager) {}

    CaveState* GetCaveState(const std::string& id) override;
    int GetExperienceCountToNextLevel() override;
    void UpgradeLevel() override;
    void UpgradeCaveLevel(const std::string& caveId) override;
    void SelectCave(const std::string& id) override;
    void RemoveItemFromInventory(const std::string& id, int count) override;
    void AddResourceItem(const std::string& id, int count) override;
    // Ends the running booster with the same id and start time, if it still runs.
    void RemoveActiveBooster(const BoosterState& state) override;

private:
    GameManager& _gameManager;
};

} // namespace Brannok::UI
