#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/RarityType.h"
#include "core/GameManagerServices.h"
#include "core/GameState.h"
#include "core/GraphicsQuality.h"
#include "core/OfflineIncomeState.h"
#include "core/OfflineStamps.h"
#include "core/SaveBackups.h"
#include "core/SaveSelector.h"
#include "core/SaveTransfer.h"
#include "economy/EconomyCounter.h"
#include "platform/engine/Event.h"
#include "platform/engine/Node.h"
#include "platform/engine/Task.h"

namespace Brannok {

class CaveController;
class MiningGame;
class Pickaxe;
class UIManager;
struct ItemData;
struct ResourceItemData;
struct BlockData;
struct CaveData;
struct TaskData;
struct RebirthUpgrade;
struct DailyRewardDataBase;
struct SoundData;
namespace Settings {
struct GameData;
}

// The one object of the game scene that owns the live GameState: it loads the best saved copy (or makes
// a new game), repairs it, counts play time, saves every 20 seconds (locally every time, to both clouds
// every third time), pays storage experience every second, re-checks achievement counters every five
// seconds and raises the change notifications the panels listen to.
class GameManager : public Engine::Node {
public:
    // Seconds of play between autosaves.
    static constexpr float _timeToAutoSave = 20.0f;
    // Local saves per cloud save.
    static constexpr int _saveCountToCloudSave = 3;
    // The local store's key of the saved game.
    static constexpr const char* SAVE_KEY = "game_state";

    // Works with the services; nothing is loaded until Start.
    explicit GameManager(GameManagerServices services);
    ~GameManager() override;

    // Start-up: loads or creates the game (the scene controllers are attached by later steps).
    void Start();
    // Chooses a saved copy (or a new game), repairs it, starts the periodic routines and saves.
    void LoadOrCreateNewGame();
    // A fresh new-game state: cave "C001" opened, one level-0 state per rebirth upgrade, pickaxe 1/1/1/0.
    Brannok::GameState NewGameState() const;
    // Writes the state locally, and on every third call to both clouds; nothing while cheating is detected.
    void SaveGame();
    // Why the last save could not write the local copy; empty when it could (or before the first save).
    const std::string& SaveFailure() const { return _saveFailure; }
    // Raised with the reason each time a save cannot write the local copy.
    Engine::Event<const std::string&> onSaveFailed;

    // Adds money (negative spends) and raises onMoneyChanged with the new amount.
    void AddMoney(int count);
    // Adds experience (negative spends) and raises onExperienceChanged with the new amount.
    void AddExperience(int count);
    // Stores the graphics quality and raises onGraphicsQualityChanged; does not save.
    void SetGraphicsQuality(GraphicsQuality quality);
    // Records a finished tutorial once and saves.
    void OnTutorialCompleted(const std::string& tutorialId);

    // Adds the frame time to the play time and autosaves every 20 seconds.
    void Update(float dt) override;

    // True once a game was loaded or created.
    bool HasGameState() const { return _gameState != nullptr; }
    // The live saved state; only valid once HasGameState() is true.
    Brannok::GameState& GameState() const { return *_gameState; }
    // The pickaxe record of the live state.
    Brannok::PickaxeState& PickaxeState() const { return *_gameState->PlayerState.PickaxeState; }

    // Non-resource item definitions, in load order.
    const std::vector<const ItemData*>& Items() const;
    // Resource item definitions, in load order.
    const std::vector<const ResourceItemData*>& ResourceItems() const;
    // Block definitions.
    const std::vector<BlockData>& BlockDatas() const;
    // Caves in cave order: element n - 1 opens at player level n.
    const std::vector<CaveData>& Caves() const;
    // Task definitions.
    const std::vector<TaskData>& Tasks() const;
    // Rebirth upgrade definitions.
    const std::vector<RebirthUpgrade>& RebirthUpgrades() const;
    // The daily reward calendar, sorted by day.
    const std::vector<const DailyRewardDataBase*>& DailyRewards() const;
    // Global tuning.
    const Settings::GameData& GameData() const;
    // Sound slots.
    const Brannok::SoundData& SoundData() const;
    // All content, with its look-ups by id.
    const GameContent& Content() const { return _services.content; }
    // The services the manager was built with.
    const GameManagerServices& Services() const { return _services; }
    // The game's random source (float draws include both ends, integer draws exclude the upper one).
    Engine::Random& Random() const { return _services.random; }

    // 1 + value x level / 100 of the rebirth upgrade "eps_multiplier".
    float ExperiencePerSecondMultiplier = 1.0f;
    // The mining controller; set by the scene once it exists.
    Brannok::CaveController* CaveController = nullptr;
    // The pickaxe; set by the scene once it exists.
    Brannok::Pickaxe* Pickaxe = nullptr;
    // The UI root; set by the scene once it exists.
    UIManager* _uiManager = nullptr;
    // The achievement manager's checks of the block-destroyed, click-count and dynamite-count
    // conditions, called by the achievement routine; unset, the routine only waits.
    std::function<void(int blockDestroyed, int clickCount, int dynamiteCount)> PeriodicAchievementCheck;

    Engine::Event<int> onMoneyChanged;                           // new Money, raised by AddMoney
    Engine::Event<int> onExperienceChanged;                      // new Experience, raised by AddExperience
    Engine::Event<int> onRebirthPointsChanged;                   // new RebirthPoints
    Engine::Event<std::string> onAddedRebirthUpgradeLevel;       // the upgrade id that gained a level
    Engine::Event<const ItemState&> onItemAdded;                 // the inventory stack that grew
    Engine::Event<const ResourceItemState&> onResourceItemAdded; // the resource stack that changed
    Engine::Event<std::string> onCaveLevelChanged;               // the cave id whose level changed
    Engine::Event<GraphicsQuality> onGraphicsQualityChanged;     // raised by SetGraphicsQuality
    Engine::Event<> onCaveDifficultyMultiplierChanged;           // the current cave got harder
    Engine::Event<> onStorageLevelChanged;                       // the storage was upgraded
    Engine::Event<> onCaveChanged;                               // another cave was selected
    Engine::Event<> onKeyChanged;                                // a key count changed
    Engine::Event<> onActiveBoostersChanged;                     // a booster started or ended
    Engine::Event<> onExperiencePerSecondChanged;                // the storage's yield changed

    // Saves made since the last cloud save.
    int CurrentSaveCount() const { return _currentSaveCount; }

    // Inventory, item use and boosters
    // Property list of a product analytics event, in the order given.
    using AnalyticsProperties = std::vector<std::pair<std::string, std::string>>;
    // Grows the first stack with exactly this id and custom value, or appends a new one; raises
    // onItemAdded. The reference is valid until the item list changes. Does not check the id or save.
    ItemState& AddItem(const std::string& id, int count, const std::string& customValue);
    // Adds count (may be negative) to the resource stack of the id, or appends one; a stack that reaches
    // 0 stays listed. Raises onResourceItemAdded.
    void AddResourceItem(const std::string& id, int count);
    // Takes count from the stacks of the id in list order, stopping at the first one it empties (which
    // leaves the list); an id without a stack changes nothing. Raises nothing.
    void RemoveItemFromInventory(const std::string& id, int count);
    // Uses one item of the stack (found again by id and custom value): opens a gift, fires dynamite or
    // starts a booster (refused with a message when one of the same quantity runs); a stack left at 0
    // or below leaves the list. Does not save.
    void UseItem(const ItemState& itemState);
    // Starts a booster now (trusted time) and raises onActiveBoostersChanged.
    void AddActiveBooster(const std::string& id);
    // Ends this running booster (nothing for null) and raises onActiveBoostersChanged.
    void RemoveActiveBooster(const BoosterState* state);
    // Ends the first running booster of the id, if any, and raises onActiveBoostersChanged.
    void RemoveActiveBooster(const std::string& id);
    // Ends every running booster whose time is up or whose id is no booster (done at load).
    void CheckBoostersExpired();
    // Logs a product analytics event and raises onProductEvent with it.
    void LogProductEvent(const std::string& name, const AnalyticsProperties& properties = {});
    // The gift reveal, given the gift's definition (set by the gift feature); while unset a gift cannot be
    // opened and is kept.
    std::function<void(const ItemData& gift)> OpenGift;
    Engine::Event<const std::string&, const AnalyticsProperties&> onProductEvent; // every product event
    Engine::Event<int> onUseBoostersCountChanged; // new Stats.UseBoostersCount, for its achievement check
    Engine::Event<int> onDeleteItemsCountChanged; // new Stats.DeleteItemsCount, for its achievement check

    // Keys
    // Adds count (negative spends) to the key count of the rarity, raises onKeyChanged and logs "key_count";
    // 0 or a value outside the five rarities does nothing. Callers spend only after checking the count.
    void AddKey(RarityType rarity, int count);
    // The key count of the rarity; 0 outside the five rarities.
    int GetPlayerKeyCount(RarityType rarity) const;
    // A mined key of the rarity was added (the cave controller's onKeyDropped): the DropKeys tasks of that
    // rarity advance (TaskProgress).
    void OnKeyDropped(RarityType rarity);
    // A chest of the rarity is being opened: the OpenChests tasks of that rarity advance (TaskProgress).
    void OnChestOpened(RarityType rarity);
    Engine::Event<int> onChestOpenedCountChanged;  // new Stats.ChestOpenedCount, for its achievement check
    Engine::Event<int> onExchangedKeyCountChanged; // new Stats.ExchangedKeyCount, for its achievement check

    // Runes
    // Takes count from the one stack with exactly this id and custom value, removing it at 0 or below (stacks
    // of one id with other custom values are left alone); false, changing nothing, when there is no such
    // stack. Raises nothing and does not save.
    bool RemoveItemFromStack(const std::string& id, const std::string& customValue, int count);
    Engine::Event<int> onBreakRuneCountChanged;   // new Stats.BreakRuneCount, for its achievement check
    Engine::Event<int> onCombineRuneCountChanged; // new Stats.CombineRuneCount, for its achievement check
    Engine::Event<> onPickaxeRunesChanged;        // a rune was placed, levelled or freed (its achievements)

    // Economy
    // Replaces the game shop's offers with four new draws stamped updateTime (-1: now) and saves.
    void UpdateGameShop(int updateTime);
    // A recycling step (the recycler's onRecycleResourceItem): recycle-any tasks advance by count,
    // recycle-fixed tasks of the resource too (TaskProgress).
    void OnRecycleResourceItem(const std::string& resourceId, int count);
    // A broken geode (the geodes' onGeodeBroken): break-any tasks advance by one, break-fixed tasks of
    // the geode too (TaskProgress).
    void OnGeodeBroken(const std::string& id);
    // Experience per second the crafted objects pay on top of the storage's rate.
    int GetCraftedExperiencePerSecond() const;
    // A lifetime economy counter's new value, for its achievement check.
    Engine::Event<EconomyCounter, int> onEconomyCounterChanged;

    // Caves, cave progression and mining
    // The state record of a cave, created (level 1, difficulty 1) and appended when missing; null when no
    // cave definition has the id.
    CaveState* GetCaveState(const std::string& id);
    // Experience needed from the current player level to the next.
    int GetExperienceCountToNextLevel() const;
    // The player level-up (the caller checked the experience): opens the next cave, runs the level-up
    // features, pays the experience, saves, logs and reports the new level.
    void UpgradeLevel();
    // Raises a cave's level by one and raises onCaveLevelChanged; nothing for an unknown cave.
    void UpgradeCaveLevel(const std::string& caveId);
    // Makes the cave current and raises onCaveChanged (the cave controller switches cave).
    void SelectCave(const std::string& id);
    // Hands the player level to the highest-cave-level leaderboard when signed in and no cheat is detected.
    void ReportCaveLevel(int level);
    // Adds to the current cave's difficulty and raises onCaveDifficultyMultiplierChanged.
    void AddCaveDifficultyMultiplier(float multiplier);
    // Features of later issues the level-up and the leaderboard report reach; unset ones are skipped.
    struct CaveProgressionHooks {
        std::function<void()> ShowReviewPanel;    // the review panel
        std::function<void()> TryShowDailyReward; // the daily reward offer
        std::function<void(const std::string& caveId, int count)> GenerateNewCaveTasks; // new-cave tasks
        std::function<void()> AllowCaveGift;                 // the cave screen's bonus gift
        std::function<void()> CheckCaveUnlockedAchievements; // cave-unlocked achievements
        std::function<void(int level)> SubmitCaveLevelScore; // the leaderboard submission
    };
    // The hooks the level-up calls, set by the features as they join the scene.
    CaveProgressionHooks CaveProgression;
    // Where milestone analytics events go; unset, none are sent.
    class AnalyticsSink* Analytics = nullptr;

    // Rebirth
    // Adds rebirth points (negative spends) and raises onRebirthPointsChanged with the new total.
    void AddRebirthPoints(int count);
    // Raises the player's level of a rebirth upgrade by one, recomputes ExperiencePerSecondMultiplier
    // and raises onAddedRebirthUpgradeLevel; an id without a player record changes nothing.
    void AddRebirthUpgradeLevel(const std::string& rebirthUpgradeId);
    // Experience the next rebirth costs.
    int GetExperienceCountToNextRebirth() const;
    // Hands the rebirth count to its leaderboard when signed in and no cheat is detected.
    void ReportRebirthCount(int count);

    // Offline income
    // Pays what the automatic hits and the storage earned in offlineTime seconds (cut to the cap when
    // asked) and hands the record to the offline income panel; nothing for 120 s or less, for a clock
    // that went back (logged) or without the mining view. Does not save.
    void CalculateOfflineIncome(float offlineTime, bool limitMaxOfflineTime);
    // True when the calculation at start paid something.
    bool HaveOfflineIncome() const { return _offlineIncome.has_value(); }
    // What the calculation at start paid.
    const std::optional<OfflineIncomeState>& LastOfflineIncome() const { return _offlineIncome; }
    // Seconds since the last save on the trusted clock, or 0 when the state was never saved on it (a save
    // of a game only ever played offline holds a time before UnixTime::EARLIEST_TRUSTED).
    float OfflineTimeSinceLastSave() const;

    // Offline play
    // True while the game plays without a trusted time (the player chose to play offline): the clock runs
    // on from the latest time the save had seen, and offline income, the daily reward and what else needs
    // time to pass between runs wait until a trusted time arrives, which catches them up once.
    bool IsPlayingOffline() const { return _offlineStart.has_value(); }
    // Raised when the trusted time arrives during offline play, after the state's stamps moved (inside the
    // save that follows), with the first second of the offline clock and the seconds the stamps taken from
    // then on moved by: records beside the save move theirs the same way, and the recycler catches up
    // on the time the game was closed.
    Engine::Event<std::int64_t, std::int64_t> onTrustedTimeArrived;

    // Runs a change made of several steps with saving held (a save asked for meanwhile, by anyone, waits)
    // and then saves once, so a crash in the middle leaves the copy from before it. When the change
    // throws nothing is saved.
    void SaveOnceAfter(const std::function<void()>& change);
    // The cave tasks' progress rules the task entry points above hand their events to, so every task
    // advances (and is announced) in one place; unset ones are skipped.
    struct TaskProgressHooks {
        std::function<void(RarityType)> OnKeyDropped;                                // a mined key
        std::function<void(RarityType)> OnChestOpened;                               // an opened chest
        std::function<void(const std::string& id, int count)> OnRecycleResourceItem; // recycled units
        std::function<void(const std::string& id)> OnGeodeBroken;                    // a broken geode
    };
    // The hooks of the task entry points, set by the progression rules as they join the scene.
    TaskProgressHooks TaskProgress;
    // Progression features the start-up reaches; unset ones are skipped.
    struct ProgressionHooks {
        std::function<void()> RepairLoadedState;    // task and rebirth repairs of the chosen game
        std::function<void()> CheckAllAchievements; // every achievement check, after loading
        std::function<void(const OfflineIncomeState&)> OpenOfflineIncomePanel; // shows what was paid
    };
    // The hooks of the progression features, set as they join the scene.
    ProgressionHooks Progression;
    // The mining rules' view of this manager (pickaxe numbers for offline income); set by the scene.
    Brannok::MiningGame* Mining = nullptr;

    // Backups, export, import and restore
    // The local store's mark that an import or a restore put the local copy in place: the next load plays
    // it whatever the clouds hold, and the mark goes once the clouds have been given it.
    static constexpr const char* REPLACED_KEY = "game_state_replaced";
    // The automatic backups of the save (listed and read by the settings panel).
    const SaveBackups& Backups() const { return *_backups; }
    // The live state as a one-line export text (SaveTransfer); nothing, with the reason in `error`, while
    // a cheat is detected (nothing may be saved then) or when it cannot be compressed.
    std::optional<std::string> ExportSave(std::string& error) const;
    // Makes the state of an import text that SaveTransfer::Read accepted the game (ReplaceGameState).
    bool ImportSave(const SaveTransfer::Result& checked, std::string& error);
    // Makes a backup's state the game (ReplaceGameState); false when the backup does not read.
    bool RestoreBackup(const SaveBackups::Backup& backup, std::string& error);
    // Puts another save in place of the live one: the live state is kept as a backup and the new one is
    // written to the local store (marked as put in place by the player) before anything changes; then
    // the live state takes the new values in place, the load's repairs run, the game saves to the local
    // store and both clouds, every change notification fires and onGameStateReplaced is raised. False,
    // with the reason in `error` and nothing changed, while a cheat is detected or when the backup or the
    // store cannot be written.
    bool ReplaceGameState(Brannok::GameState state, std::string& error);
    // Raised after ReplaceGameState, for views that read the state only when they are shown.
    Engine::Event<> onGameStateReplaced;
    // Raised by ReplaceGameState once the new values are in place and before the save that writes them,
    // for records of one save kept beside it in the local store (they are written in the same save).
    Engine::Event<> onGameStateReplacing;

    // Lifetime records
    // Raised by SaveGame just before the local copy is written, for records kept in the same store: what
    // they put in the store now is written in the same atomic write as the save.
    Engine::Event<> onSaving;
    // Raised by AddMoney with the amount when money is earned (a positive count).
    Engine::Event<int> onMoneyEarned;
    // Raised by AddExperience with the amount when experience is earned (a positive count).
    Engine::Event<int> onExperienceEarned;

private:
    void RepairLoadedState(Brannok::GameState& state) const;
    void RepairCurrentCave(Brannok::PlayerState& player) const;
    void KeepRejectedCopies(const std::vector<SaveSelector::RejectedCopy>& rejected) const;
    std::optional<Brannok::GameState> LoadNewestBackup() const;
    bool WriteLocalCopy(const std::string& base64);
    bool WriteReplacement(const Brannok::GameState& state, std::string& error);
    void ClearReplacedMark();
    void RaiseStateNotifications();
    void SaveBeforeQuitting();
    void DropUnknownItemsAndTasks();
    void UpdateExperiencePerSecondMultiplier();
    // Offers the daily reward through its hook, unless the game plays offline (the calendar waits).
    void TryShowDailyRewardWhenTrusted();
    // Notes where offline play starts: the offline clock (from the second after the save's last time when
    // the save had seen a time) and the recycler's batch.
    void BeginOfflinePlay(bool sawTime);
    // The trusted time arrived: ends offline play, moves its stamps and pays what the gap owes, once.
    void OnTimeTrusted(std::int64_t shown, std::int64_t now);
    Engine::Task StorageExperienceRoutine(StorageState& storage);
    Engine::Task AchievementRoutine();

    GameManagerServices _services;
    std::unique_ptr<Brannok::GameState> _gameState;
    std::optional<OfflineIncomeState> _offlineIncome;
    float _time = 0.0f;
    // The part of the play time too small for the float field to take yet, so play time keeps growing
    // in double precision however long the game has been played.
    double _playtimeCarry = 0.0;
    int _currentSaveCount = 0;
    // The next save also goes to both clouds, to hand them a save the player put in place.
    bool _cloudTurnDue = false;
    std::unique_ptr<SaveBackups> _backups;
    std::optional<OfflineStamps::Start> _offlineStart;
    Engine::Subscription _timeTrusted;
    std::string _saveFailure;
    Engine::Subscription _quitSubscription;
    int _saveHolds = 0;
};

} // namespace Brannok
