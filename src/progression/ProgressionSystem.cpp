/*
 * Builds the progression rules on one shared view of the game manager and wires them to the game.
 * Control comes in two ways: hooks, which the manager calls directly, and event subscriptions,
 * which carry counters, hits, destroyed blocks and pickaxe changes. Both end in the achievement
 * checks, the cave tasks, the daily rewards or the gift opening. The constructor attaches all of
 * it except the mining events, which ConnectMining adds once the cave controller and the pickaxe
 * exist. The handlers capture this object, so it must stay at its address and detach its hooks
 * when it ends.
 */
#include "progression/ProgressionSystem.h"

#include <algorithm>

#include "content/GameContent.h"
#include "content/GiftItemData.h"
#include "core/GameManager.h"
#include "mining/CaveController.h"
#include "mining/GameManagerMiningGame.h"
#include "mining/Pickaxe.h"
#include "platform/engine/Log.h"
#include "progression/AchievementManager.h"
#include "progression/CaveTasks.h"
#include "progression/DailyRewards.h"
#include "progression/GameManagerProgressionGame.h"
#include "progression/Rebirth.h"
#include "services/GameServicesManager.h"

namespace Brannok {

// Each rule keeps references to the ones built before it, so the order of the members in the class
// matters: view, achievements, tasks, then rebirth and daily rewards. The subscriptions are
// declared last and so are destroyed first, before the rules their handlers call.
ProgressionSystem::ProgressionSystem(GameManager& gameManager)
    : _gameManager(gameManager), _game(std::make_unique<GameManagerProgressionGame>(gameManager)),
      _achievements(std::make_unique<AchievementManager>(*_game)),
      _tasks(std::make_unique<CaveTasks>(*_game, *_achievements)),
      _rebirth(std::make_unique<Brannok::Rebirth>(*_game, *_tasks, *_achievements)),
      _daily(std::make_unique<DailyRewards>(*_game, *_achievements)) {
    AttachHooks();
    SubscribeCounters();
}

// The manager outlives this object and its hooks capture this, so each hook set in AttachHooks and
// AttachTaskProgress has to be emptied here; a new hook needs its own line. The hooks are cleared
// without checking who set them, so a second system on the same manager would lose its hooks when
// the first one ends.
ProgressionSystem::~ProgressionSystem() {
    GameManager::CaveProgressionHooks& cave = _gameManager.CaveProgression;
    cave.TryShowDailyReward = nullptr;
    cave.GenerateNewCaveTasks = nullptr;
    cave.CheckCaveUnlockedAchievements = nullptr;
    cave.SubmitCaveLevelScore = nullptr;
    _gameManager.PeriodicAchievementCheck = nullptr;
    _gameManager.Progression.RepairLoadedState = nullptr;
    _gameManager.Progression.CheckAllAchievements = nullptr;
    _gameManager.OpenGift = nullptr;
    _gameManager.TaskProgress = {};
}

ProgressionGame& ProgressionSystem::Game() const {
    return *_game;
}

void ProgressionSystem::AttachHooks() {
    GameManager::CaveProgressionHooks& cave = _gameManager.CaveProgression;
    cave.GenerateNewCaveTasks = [this](const std::string& caveId, int count) {
        _tasks->GenerateNewCaveTasks(caveId, count);
    };
    cave.TryShowDailyReward = [this] {
        // The rule is asked first, so it runs even when the interface has set no panel callback.
        if (_daily->TryShowDailyReward() && ShowDailyReward) {
            ShowDailyReward();
        }
    };
    cave.CheckCaveUnlockedAchievements = [this] { _achievements->CheckCaveUnlockedCondition(); };
    cave.SubmitCaveLevelScore = [this](int level) {
        _gameManager.Services().gameServices.ReportScore(
            level, _gameManager.Content().Achievements().CaveLevelLeaderboard);
    };
    _gameManager.PeriodicAchievementCheck = [this](int blocks, int clicks, int dynamite) {
        _achievements->CheckBlockDestroyedCondition(blocks);
        _achievements->CheckClickCountCondition(clicks);
        _achievements->CheckUseDynamiteCountCondition(dynamite);
    };
    _gameManager.Progression.RepairLoadedState = [this] { RepairLoadedState(); };
    _gameManager.Progression.CheckAllAchievements = [this] { _achievements->CheckAllConditions(); };
    _gameManager.OpenGift = [this](const ItemData& item) {
        const auto* gift = dynamic_cast<const GiftItemData*>(&item);
        // An item without a drop table is logged and left at that: nothing is paid and
        // onGiftOpened is not raised.
        if (gift == nullptr) {
            Engine::Log::Error("Gift " + item.Id + " has no drop table");
            return;
        }
        const GiftOpening::Result result = GiftOpening::Open(*_game, gift->DropData);
        // Raised after Open has returned, so listeners see content that is already paid. It is
        // also raised when the table drew nothing, so they must expect a null result.item.
        onGiftOpened.Raise(item, result);
    };
    AttachTaskProgress();
}

// These events reach the tasks through the manager's hooks, while hits and destroyed blocks reach
// the same CaveTasks through the subscriptions made in ConnectMining.
void ProgressionSystem::AttachTaskProgress() {
    GameManager::TaskProgressHooks& tasks = _gameManager.TaskProgress;
    tasks.OnKeyDropped = [this](RarityType rarity) { _tasks->OnKeyDropped(rarity); };
    tasks.OnChestOpened = [this](RarityType rarity) { _tasks->OnChestOpened(rarity); };
    tasks.OnRecycleResourceItem = [this](const std::string& id, int count) {
        _tasks->OnRecycleResourceItem(id, count);
    };
    tasks.OnGeodeBroken = [this](const std::string& id) { _tasks->OnGeodeBroken(id); };
}

// Runs from the load hook and again for a replaced save. Repeating it refunds nothing twice,
// because the refund erases the records it has paid for.
void ProgressionSystem::RepairLoadedState() {
    RefundRemovedUpgrades();
    _tasks->RepairCaveTasks();
}

// The repair comes first, so that the scores and the achievement checks work on the mended state.
// The full check is needed because a replaced save can meet conditions without any counter event
// being raised for them.
void ProgressionSystem::OnGameStateReplaced() {
    RepairLoadedState();
    const PlayerState& player = _gameManager.GameState().PlayerState;
    _gameManager.ReportCaveLevel(player.CaveLevel);
    _gameManager.ReportRebirthCount(player.Stats.RebirthCount);
    _achievements->CheckAllConditions();
}

void ProgressionSystem::SubscribeCounters() {
    _subscriptions.Add(_gameManager.onUseBoostersCountChanged.Subscribe(
        [this](int count) { _achievements->CheckUseBoostersCountCondition(count); }));
    _subscriptions.Add(_gameManager.onDeleteItemsCountChanged.Subscribe(
        [this](int count) { _achievements->CheckDeleteItemsCount(count); }));
    // The event's string is ignored; the check takes no argument.
    _subscriptions.Add(_gameManager.onCaveLevelChanged.Subscribe(
        [this](const std::string&) { _achievements->CheckCaveLevelCondition(); }));
    _subscriptions.Add(_gameManager.onChestOpenedCountChanged.Subscribe(
        [this](int count) { _achievements->CheckOpenedChestsCountCondition(count); }));
    _subscriptions.Add(_gameManager.onExchangedKeyCountChanged.Subscribe(
        [this](int count) { _achievements->CheckExchangeKeyCountCondition(count); }));
    _subscriptions.Add(_gameManager.onBreakRuneCountChanged.Subscribe(
        [this](int count) { _achievements->CheckBreakRuneCountCondition(count); }));
    _subscriptions.Add(_gameManager.onCombineRuneCountChanged.Subscribe(
        [this](int count) { _achievements->CheckCombineRuneCountCondition(count); }));
    // A change of runes can affect both how many there are and how high their levels go, so one
    // event runs two checks.
    _subscriptions.Add(_gameManager.onPickaxeRunesChanged.Subscribe([this] {
        _achievements->CheckMaxRuneCountCondition();
        _achievements->CheckMaxRuneLevelCondition();
    }));
    _subscriptions.Add(_gameManager.onEconomyCounterChanged.Subscribe(
        [this](EconomyCounter counter, int count) { CheckEconomyCounter(counter, count); }));
    _subscriptions.Add(_gameManager.onGameStateReplaced.Subscribe([this] { OnGameStateReplaced(); }));
}

// One event serves several counters, and its first argument picks the check that gets the count.
// The switch has no default, so a compiler that warns about unhandled enum values can point out a
// counter added later.
void ProgressionSystem::CheckEconomyCounter(EconomyCounter counter, int count) {
    switch (counter) {
    case EconomyCounter::PlacedItemsToStorage:
        _achievements->CheckPlacedItemsToStorageCountCondition(count);
        return;
    case EconomyCounter::BuyItemsInGameShop:
        _achievements->CheckBuyItemsInGameShopCountCondition(count);
        return;
    case EconomyCounter::GameShopUpdateItems:
        _achievements->CheckUpdateGameShopCountCondition(count);
        return;
    case EconomyCounter::SellItems:
        _achievements->CheckSellItemsCount(count);
        return;
    }
}

// Call this once per scene: a second call would subscribe the handlers again, and one hit would
// then be counted twice.
void ProgressionSystem::ConnectMining(CaveController& controller, GameManagerMiningGame& mining) {
    _subscriptions.Add(mining.onHitBlock.Subscribe([this] { _tasks->OnHitBlock(); }));
    _subscriptions.Add(controller.onBlockDestroyed.Subscribe(
        [this](const BlockData& block) { _tasks->OnBlockDestroyed(block); }));
    Pickaxe& pickaxe = mining.Pickaxe();
    // The pickaxe events carry no level, so the handlers read it from the manager when the event
    // is raised. They hold this small lambda by copy, since the local one is gone by then.
    const auto levels = [this]() -> const PickaxeState& { return _gameManager.PickaxeState(); };
    _subscriptions.Add(pickaxe.onSpeedChanged.Subscribe(
        [this, levels] { _achievements->CheckPickaxeDamageLevelCondition(levels().DamageLevel); }));
    _subscriptions.Add(pickaxe.onWealthChanged.Subscribe(
        [this, levels] { _achievements->CheckPickaxeWealthLevelCondition(levels().WealthLevel); }));
    _subscriptions.Add(pickaxe.onExperienceChanged.Subscribe(
        [this, levels] { _achievements->CheckPickaxeExperienceLevelCondition(levels().ExperienceLevel); }));
    _subscriptions.Add(pickaxe.onAutoClickChanged.Subscribe(
        [this, levels] { _achievements->CheckPickaxeAutoClickLevelCondition(levels().AutoClickLevel); }));
}

// Example: with 4 points and two removed upgrades at levels 3 and 2, the player ends with 4 + 3 +
// 2 = 9 points and both records are erased. The points are written straight to the state, not
// through AddRebirthPoints.
void ProgressionSystem::RefundRemovedUpgrades() {
    PlayerState& player = _gameManager.GameState().PlayerState;
    auto& states = player.RebirthUpgradeStates;
    const auto removed = std::remove_if(states.begin(), states.end(), [&](const RebirthUpgradeState& state) {
        if (_gameManager.Content().FindRebirthUpgrade(state.Id) != nullptr) {
            return false;
        }
        // A negative level counts as 0, so a damaged record can't take points away.
        player.RebirthPoints += std::max(0, static_cast<int>(state.Level));
        Engine::Log::Info("Rebirth upgrade " + state.Id + " is gone; its levels are refunded");
        return true;
    });
    states.erase(removed, states.end());
}

} // namespace Brannok
