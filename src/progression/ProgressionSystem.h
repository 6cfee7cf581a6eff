#pragma once

#include <functional>
#include <memory>

#include "economy/EconomyCounter.h"
#include "platform/engine/Event.h"
#include "progression/GiftOpening.h"

namespace Brannok {

class AchievementManager;
class CaveController;
class CaveTasks;
class DailyRewards;
class GameManager;
class GameManagerMiningGame;
class GameManagerProgressionGame;
class ProgressionGame;
class Rebirth;
struct ItemData;

// The progression rules of one game scene over the game manager: achievements, cave tasks, the rebirth
// and the daily calendar. Building it attaches them to the manager's hooks (new-cave tasks, the daily
// reward offer, leaderboard scores, achievement checks, load repairs, gift opening, the task progress of
// keys, chests, recycling and geodes) and to every counter the manager raises for an achievement, so it
// is built before the manager loads the game; ConnectMining then counts taps and destroyed blocks. A
// save put in place by the player gets the load's repairs, scores and achievement checks. The panels
// call the rules; none of them needs a UI object.
class ProgressionSystem {
public:
    // Builds the rules over the manager and attaches them; the manager must outlive the system.
    explicit ProgressionSystem(GameManager& gameManager);
    ~ProgressionSystem();
    ProgressionSystem(const ProgressionSystem&) = delete;
    ProgressionSystem& operator=(const ProgressionSystem&) = delete;

    // Counts taps (click tasks), destroyed blocks (block and depth tasks) and pickaxe levels
    // (achievements); both must outlive the system.
    void ConnectMining(CaveController& controller, GameManagerMiningGame& mining);

    // The rules' view of the manager.
    ProgressionGame& Game() const;
    // The achievement checks.
    AchievementManager& Achievements() const { return *_achievements; }
    // The cave tasks.
    CaveTasks& Tasks() const { return *_tasks; }
    // The rebirth.
    Brannok::Rebirth& Rebirth() const { return *_rebirth; }
    // The daily calendar.
    DailyRewards& Daily() const { return *_daily; }

    // Opens the daily reward panel when a reward is due (set by the interface).
    std::function<void()> ShowDailyReward;
    // Raised after a gift item was opened and its content paid, with the gift and what it gave.
    Engine::Event<const ItemData&, const GiftOpening::Result&> onGiftOpened;

private:
    // Hands every level of an upgrade the content no longer has back as rebirth points.
    void RefundRemovedUpgrades();
    void AttachHooks();
    // Hands the task entry points of the manager (keys, chests, recycling, geodes) to the cave tasks.
    void AttachTaskProgress();
    void SubscribeCounters();
    // The achievement check of an economy counter.
    void CheckEconomyCounter(EconomyCounter counter, int count);
    // Refunds removed upgrades and mends missing tasks of the game just chosen.
    void RepairLoadedState();
    // What the load does after choosing a game, for a save the player put in place.
    void OnGameStateReplaced();

    GameManager& _gameManager;
    std::unique_ptr<GameManagerProgressionGame> _game;
    std::unique_ptr<AchievementManager> _achievements;
    std::unique_ptr<CaveTasks> _tasks;
    std::unique_ptr<Brannok::Rebirth> _rebirth;
    std::unique_ptr<DailyRewards> _daily;
    Engine::SubscriptionBag _subscriptions;
};

} // namespace Brannok
