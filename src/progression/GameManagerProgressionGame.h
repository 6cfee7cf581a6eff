#pragma once

#include "progression/ProgressionGame.h"

namespace Brannok {

class GameManager;

// The progression rules' view of the live game manager: state, content, random source and trusted clock
// come from it, rewards go through its operations, achievements and scores to its game services and
// milestones to its analytics sink. The pickaxe is reset through the scene's pickaxe when there is one.
class GameManagerProgressionGame : public ProgressionGame {
public:
    // Works on the game manager, which must outlive this view.
    explicit GameManagerProgressionGame(GameManager& gameManager);

    Brannok::GameState& State() override;
    const GameContent& Content() const override;
    Engine::Random& Random() override;
    int Now() const override;
    void AddMoney(int count) override;
    void AddExperience(int count) override;
    void AddKey(RarityType rarity, int count) override;
    void AddItem(const std::string& id, int count, const std::string& customValue) override;
    void AddResourceItem(const std::string& id, int count) override;
    void AddRebirthPoints(int count) override;
    void AddRebirthUpgradeLevel(const std::string& id) override;
    void SelectCave(const std::string& id) override;
    // Ends the first running booster equal to the record.
    void RemoveActiveBooster(const BoosterState& state) override;
    void ResetPickaxeLevels() override;
    Brannok::CaveState* GetCaveState(const std::string& id) override;
    void SaveGame() override;
    void RunAtomically(const std::function<void()>& change) override;
    void LogProductEvent(const std::string& name, const AnalyticsProperties& properties) override;
    void LogMilestone(const std::string& name) override;
    bool ReportAchievement(const std::string& id) override;
    void ReportCaveLevel(int level) override;
    void ReportRebirthCount(int count) override;

private:
    GameManager& _gameManager;
};

} // namespace Brannok
