/*
 * Builds the progression panels and the rebirth screen, hands their ownership to the UI manager,
 * and connects them to the game manager and the rules. Requests to show something arrive by two
 * routes: hooks set on the game manager and the rules, and event subscriptions kept in one bag.
 * Both kinds of callback capture this object, so neither may outlive it. The raw panel pointers
 * kept here are borrowed and serve only those callbacks.
 */
#include "ui/progression/ProgressionInterface.h"

#include <memory>

#include "core/GameManager.h"
#include "progression/CaveTasks.h"
#include "progression/ProgressionGame.h"
#include "progression/ProgressionSystem.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/daily/UIDailyRewardPanel.h"
#include "ui/gifts/Gift.h"
#include "ui/gifts/UIGiftPanel.h"
#include "ui/offline/UIOfflineIncomePanel.h"
#include "ui/rebirth/UIRebirthConfirmPanel.h"
#include "ui/rebirth/UIRebirthScreen.h"
#include "ui/rebirth/UIRebirthUpgradePanel.h"
#include "ui/tasks/CompletedTaskNotificationController.h"
#include "ui/tasks/TaskNames.h"
#include "ui/tasks/UITasksPanel.h"
#include "ui/tutorials/TutorialController.h"

namespace Brannok::UI {

// The ads manager is not stored here; it is only passed on to the gift panel.
ProgressionInterface::ProgressionInterface(UIManager& uiManager, ProgressionSystem& progression,
                                           GameManager& gameManager, AdsManager& ads)
    : _uiManager(uiManager), _progression(progression), _gameManager(gameManager) {
    // Start-up notices open in this order, so the offline income ends up on top of the calendar.
    RegisterDailyReward();
    RegisterOfflineIncome();
    RegisterGifts(ads);
    RegisterRebirth();
    RegisterTasks();
    DrawTasksAfterTheirTutorial();
}

// The hooks live in objects that outlast this one and capture it, so leaving them set would let a
// later notice call into a destroyed object. The subscriptions need no line here because their bag
// is a member.
ProgressionInterface::~ProgressionInterface() {
    _gameManager.Progression.OpenOfflineIncomePanel = nullptr;
    _progression.ShowDailyReward = nullptr;
}

void ProgressionInterface::RegisterDailyReward() {
    _dailyRewardPanel = &_uiManager.AddPanel(std::make_unique<UIDailyRewardPanel>(_progression.Daily()));
    // The hook reads the pointer when it is called, so the panel must have been added first.
    _progression.ShowDailyReward = [this] { _dailyRewardPanel->Show(); };
}

void ProgressionInterface::RegisterGifts(AdsManager& ads) {
    _uiManager.AddPanel(std::make_unique<UIGiftPanel>(_progression.Game(), ads));
    // One reveal node is created up front and replayed for every opened gift.
    _giftReveal = &_uiManager.GetFlyingItemsParent(2).Add<Gift>();
    _giftReveal->Initialize(_uiManager);
    _subscriptions.Add(
        _progression.onGiftOpened.Subscribe([this](const ItemData& gift, const GiftOpening::Result& result) {
            _giftReveal->PlayAnimation(UIArt::ItemIcon(gift), result);
        }));
}

void ProgressionInterface::RegisterOfflineIncome() {
    _offlineIncomePanel = &_uiManager.AddPanel(std::make_unique<UIOfflineIncomePanel>());
    _gameManager.Progression.OpenOfflineIncomePanel = [this](const OfflineIncomeState& state) {
        _offlineIncomePanel->Show(state);
    };
}

void ProgressionInterface::RegisterRebirth() {
    _uiManager.SetScreen(NavigationButtonType::Rebirth, std::make_unique<UIRebirthScreen>(_progression));
    _uiManager.AddPanel(std::make_unique<UIRebirthUpgradePanel>(_progression.Game()));
    _uiManager.AddPanel(std::make_unique<UIRebirthConfirmPanel>());
}

void ProgressionInterface::RegisterTasks() {
    _uiManager.AddPanel(std::make_unique<UITasksPanel>(_progression.Tasks()));
    auto& notifications = _uiManager.Add<CompletedTaskNotificationController>();
    // Read over the panel the task was completed in (a chest, the recycler, a geode), below the tutorials;
    // added after the panels' layer, it draws after them at the same order.
    notifications.SortingOrder = UIManager::OVERLAY_ORDER + UIManager::FLYING_ITEM_LAYERS + 1;
    notifications.Init(_gameManager, _uiManager);
    // The name is looked up when the task completes, not at registration, so it comes out in the
    // language in use at that moment.
    _subscriptions.Add(_progression.Tasks().onTaskCompleted.Subscribe([this](const TaskData& data,
                                                                             const TaskState& state) {
        _uiManager.TaskCompleted(TaskNames::GetTaskName(_uiManager.GetLocalization(), _gameManager.Content(),
                                                        data, state, &_gameManager.Services().backend));
    }));
}

void ProgressionInterface::DrawTasksAfterTheirTutorial() {
    _subscriptions.Add(
        TutorialController::Ensure().onTutorialCompleted.Subscribe([this](const std::string& id) {
            // Other tutorials end through the same event and are ignored. The check for a game
            // state comes first because the draw and the save work on it.
            if (id == "tasks_tutorial" && _gameManager.HasGameState()) {
                _progression.Tasks().DrawMissingCaveTasks();
                // Saving after the draw stores the new tasks with the finished tutorial.
                _gameManager.SaveGame();
            }
        }));
}

} // namespace Brannok::UI
