#pragma once

#include "platform/engine/Event.h"

namespace Brannok {
class AdsManager;
class GameManager;
class ProgressionSystem;
class UIManager;
} // namespace Brannok

namespace Brannok::UI {

class Gift;
class UIDailyRewardPanel;
class UIOfflineIncomePanel;

// Puts the progression features into the interface: the rebirth screen and its panels, the tasks panel
// with its completion notices, the daily calendar, the gift reveal, the ad gift panel and the offline
// income panel, and joins them to the rules (the start-up hands its notices to the panels, which open
// once the interface is initialised). Build it before UIManager::Init; the UI manager, the rules and the
// game manager must outlive it.
class ProgressionInterface {
public:
    // Registers everything on the UI manager and sets the hooks of the manager and the rules; the ads
    // serve the ad gift.
    ProgressionInterface(UIManager& uiManager, ProgressionSystem& progression, GameManager& gameManager,
                         AdsManager& ads);
    // Clears the hooks it set.
    ~ProgressionInterface();
    ProgressionInterface(const ProgressionInterface&) = delete;
    ProgressionInterface& operator=(const ProgressionInterface&) = delete;

private:
    void RegisterDailyReward();
    void RegisterOfflineIncome();
    void RegisterGifts(AdsManager& ads);
    void RegisterRebirth();
    void RegisterTasks();
    // The tasks tutorial introduces the tasks: the opened caves get theirs when it ends.
    void DrawTasksAfterTheirTutorial();

    UIManager& _uiManager;
    ProgressionSystem& _progression;
    GameManager& _gameManager;
    UIOfflineIncomePanel* _offlineIncomePanel = nullptr;
    UIDailyRewardPanel* _dailyRewardPanel = nullptr;
    Gift* _giftReveal = nullptr;
    Engine::SubscriptionBag _subscriptions;
};

} // namespace Brannok::UI
