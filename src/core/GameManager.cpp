/*
 * Owns the running game's state and moves it between memory and its stored copies. Start picks a
 * saved copy, falls back to a backup or a new game, repairs it against the present content,
 * settles the time spent away and saves at once. From then on Update counts play time and triggers
 * autosaves, while two coroutines pay out experience and check achievements. Saves go through
 * SaveGame, which encodes the state once, writes the local copy each time and the cloud copies on
 * every few saves.
 */
#include "core/GameManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/CaveData.h"
#include "content/GameContent.h"
#include "core/AntiCheatManager.h"
#include "core/RejectedSaves.h"
#include "core/SaveCodec.h"
#include "core/SaveFolder.h"
#include "core/SaveSelector.h"
#include "economy/EconomyMath.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SaturatingCast.h"
#include "platform/secure/SecurePrefs.h"
#include "services/BackendManager.h"
#include "services/GameServicesManager.h"
#include "services/ServerTimeManager.h"
#include "services/UnixTime.h"

namespace Brannok {

namespace {

constexpr const char* EPS_MULTIPLIER_ID = "eps_multiplier";

// The pickaxe of a new game: damage, wealth and experience level 1, no auto clicks, empty sockets.
Brannok::PickaxeState NewPickaxeState() {
    Brannok::PickaxeState pickaxe;
    pickaxe.DamageLevel = 1;
    pickaxe.WealthLevel = 1;
    pickaxe.ExperienceLevel = 1;
    pickaxe.AutoClickLevel = 0;
    return pickaxe;
}

// The whole seconds of play handed to the game services, saturated to the int32 range.
int WholeSeconds(float seconds) {
    // The limit is a double because a float cannot hold 2147483647: it rounds up to 2147483648,
    // which no longer fits an int. A negative time gives 0, and 3599.9 gives 3599.
    constexpr double largest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(static_cast<double>(seconds)), 0.0, largest));
}

} // namespace

GameManager::GameManager(GameManagerServices services)
    : Engine::Node("GameManager"), _services(services),
      _backups(std::make_unique<SaveBackups>(services.prefs.DataPath().parent_path() / SaveBackups::FOLDER,
                                             services.prefs)),
      _quitSubscription(Engine::Application::OnQuit([this] { SaveBeforeQuitting(); })) {
    _timeTrusted = services.serverTime.onTimeTrusted.Subscribe(
        [this](std::int64_t shown, std::int64_t now) { OnTimeTrusted(shown, now); });
}

GameManager::~GameManager() = default;

void GameManager::Start() {
    LoadOrCreateNewGame();
}

const std::vector<const ItemData*>& GameManager::Items() const {
    return Content().Items();
}
const std::vector<const ResourceItemData*>& GameManager::ResourceItems() const {
    return Content().ResourceItems();
}
const std::vector<BlockData>& GameManager::BlockDatas() const {
    return Content().BlockDatas();
}
const std::vector<CaveData>& GameManager::Caves() const {
    return Content().Caves();
}
const std::vector<TaskData>& GameManager::Tasks() const {
    return Content().Tasks();
}
const std::vector<RebirthUpgrade>& GameManager::RebirthUpgrades() const {
    return Content().RebirthUpgrades();
}
const std::vector<const DailyRewardDataBase*>& GameManager::DailyRewards() const {
    return Content().DailyRewards();
}
const Settings::GameData& GameManager::GameData() const {
    return Content().GameData();
}
const Brannok::SoundData& GameManager::SoundData() const {
    return Content().SoundData();
}

// The order matters. Unreadable copies are set aside before the closing SaveGame can overwrite
// them, repairs come before the state is put to use, and the clock is raised to the save's time
// before boosters and offline income are worked out from it.
void GameManager::LoadOrCreateNewGame() {
    SaveSelector::Copies copies;
    copies.gameServicesData = _services.gameServices.Data();
    copies.backendAuthenticated = _services.backend.IsAuthenticated();
    copies.backendData = _services.backend.Data();
    SaveFolder::ReadLocalCopy(_services.prefs, copies);
    // A save the player put in place goes to the clouds at once, so they cannot outvote it later.
    _cloudTurnDue = copies.localReplacedByPlayer;
    std::vector<SaveSelector::RejectedCopy> rejected;
    std::optional<Brannok::GameState> chosen =
        SaveSelector::Select(copies, Secure::AntiCheatManager::Hash(), &rejected);
    KeepRejectedCopies(rejected);
    // A state without a current cave counts as no save at all, so the backups get their turn then
    // too.
    if (!chosen || chosen->PlayerState.CurrentCave.empty()) {
        chosen = LoadNewestBackup();
    }
    if (chosen) {
        RepairLoadedState(*chosen);
    }
    // Tested again because a backup may lack a cave as well, and kept in a variable because the
    // state is moved out of chosen just below, while the answer is still needed for offline play.
    const bool loaded = chosen && !chosen->PlayerState.CurrentCave.empty();
    if (loaded) {
        _gameState = std::make_unique<Brannok::GameState>(std::move(*chosen));
        // The clock never goes back behind the save: an earlier time pays nothing and extends nothing.
        _services.serverTime.KeepAtLeast(_gameState->PlayerState.LastSaveTimestamp);
        CheckBoostersExpired(); // boosters ran out on the trusted clock while the game was closed
    } else {
        Engine::Log::Info("New save");
        _gameState = std::make_unique<Brannok::GameState>(NewGameState());
        UpdateGameShop(-1);
    }
    DropUnknownItemsAndTasks();
    UpdateExperiencePerSecondMultiplier();
    if (Progression.RepairLoadedState) {
        Progression.RepairLoadedState();
    }
    if (_services.serverTime.HasTime()) {
        CalculateOfflineIncome(OfflineTimeSinceLastSave(), true);
    } else {
        // The flag is true only for a loaded save whose timestamp is a plausible date; a new game
        // passes false, having no earlier save to measure from.
        BeginOfflinePlay(loaded && _gameState->PlayerState.LastSaveTimestamp >= UnixTime::EARLIEST_TRUSTED);
    }
    TryShowDailyRewardWhenTrusted();
    // The coroutine keeps this reference for as long as it runs, so _gameState must not be
    // replaced by another object after this point.
    StartTask(StorageExperienceRoutine(_gameState->PlayerState.StorageState));
    StartTask(AchievementRoutine());
    ReportCaveLevel(_gameState->PlayerState.CaveLevel);
    ReportRebirthCount(_gameState->PlayerState.Stats.RebirthCount);
    if (Progression.CheckAllAchievements) {
        Progression.CheckAllAchievements();
    }
    // Paid income goes to every copy at once: a cloud copy from before it, with the same play time,
    // would otherwise win the next load and pay it again.
    if (HaveOfflineIncome()) {
        // SaveGame raises the counter before comparing it. With a limit of 10 this sets 9, the
        // save below makes it 10, and the cloud copies are written in that same call.
        _currentSaveCount = _saveCountToCloudSave - 1;
    }
    SaveGame();
}

// A copy that cannot be kept is only logged, and loading goes on with the others.
void GameManager::KeepRejectedCopies(const std::vector<SaveSelector::RejectedCopy>& rejected) const {
    const std::filesystem::path dir = _services.prefs.DataPath().parent_path();
    for (const SaveSelector::RejectedCopy& copy : rejected) {
        std::string error;
        if (const auto kept = RejectedSaves::Keep(dir, copy, _services.serverTime.ServerTime(), error)) {
            Engine::Log::Warning("The unreadable save (" + copy.copy + ") was kept at " + kept->string());
        } else {
            Engine::Log::Error("Can't keep the unreadable save (" + copy.copy + "): " + error);
        }
    }
}

std::optional<Brannok::GameState> GameManager::LoadNewestBackup() const {
    auto newest = _backups->ReadNewest(Secure::AntiCheatManager::Hash());
    if (!newest) {
        return std::nullopt;
    }
    const auto& [backup, state] = *newest;
    Engine::Log::Warning("No saved copy could be loaded: loaded the backup " +
                         backup.File.filename().string() + " made " + UnixTime::ToUtcText(backup.Time) +
                         " (" + SavePreview::Of(state).Describe() + ")");
    // Moves through newest because state is a const reference, from which a move would only copy.
    // It has to come after the warning, which still reads the state.
    return std::move(newest->second);
}

void GameManager::RepairLoadedState(Brannok::GameState& state) const {
    PlayerState& player = state.PlayerState;
    if (!player.PickaxeState) {
        Engine::Log::Warning("The save has no pickaxe record: the pickaxe starts as in a new game");
        player.PickaxeState = NewPickaxeState();
    }
    // An empty cave is left alone: the caller takes it as the sign that there is no save.
    if (!player.CurrentCave.empty() && Content().FindCave(player.CurrentCave) == nullptr) {
        RepairCurrentCave(player);
    }
    // Adds the upgrades the save lacks, at level 0, and leaves the existing entries and their
    // levels untouched.
    auto& upgrades = player.RebirthUpgradeStates;
    for (const RebirthUpgrade& definition : RebirthUpgrades()) {
        const bool present = std::any_of(upgrades.begin(), upgrades.end(),
                                         [&](const RebirthUpgradeState& s) { return s.Id == definition.Id; });
        if (!present) {
            upgrades.push_back(RebirthUpgradeState{definition.Id, 0});
        }
    }
}

// Picks the first cave in the player's own list that the content still has, or else the content's
// first cave, opened at level 1. With "C999" current and the list "C999", "C002", where only
// "C002" exists, play goes on in "C002". The content must have at least one cave, as front() needs
// one.
void GameManager::RepairCurrentCave(Brannok::PlayerState& player) const {
    const auto opened =
        std::find_if(player.CaveStates.begin(), player.CaveStates.end(),
                     [&](const CaveState& cave) { return Content().FindCave(cave.Id) != nullptr; });
    // Takes a copy of the id, since emplace_back below may move the list's elements and leave
    // opened dangling.
    const std::string repaired = opened != player.CaveStates.end() ? opened->Id : Caves().front().Id;
    if (opened == player.CaveStates.end()) {
        CaveState& first = player.CaveStates.emplace_back();
        first.Id = repaired;
        first.Level = 1;
    }
    Engine::Log::Warning("The saved cave \"" + player.CurrentCave + "\" does not exist: playing \"" +
                         repaired + "\" instead");
    player.CurrentCave = repaired;
}

// The closing save of the load writes the state without these entries, so an id taken out of the
// content is lost from the player's save for good.
void GameManager::DropUnknownItemsAndTasks() {
    PlayerState& player = _gameState->PlayerState;
    std::erase_if(player.Items,
                  [&](const ItemState& item) { return Content().FindItem(item.Id) == nullptr; });
    std::erase_if(player.Tasks,
                  [&](const TaskState& task) { return Content().FindTask(task.Id) == nullptr; });
}

void GameManager::UpdateExperiencePerSecondMultiplier() {
    const RebirthUpgrade* upgrade = Content().FindRebirthUpgrade(EPS_MULTIPLIER_ID);
    const auto& states = _gameState->PlayerState.RebirthUpgradeStates;
    const auto state = std::find_if(states.begin(), states.end(),
                                    [](const RebirthUpgradeState& s) { return s.Id == EPS_MULTIPLIER_ID; });
    if (upgrade == nullptr || state == states.end()) {
        ExperiencePerSecondMultiplier = 1.0f;
        return;
    }
    // Value is a percentage per level: a Value of 10 at level 3 gives 10 * 3 / 100 + 1 = 1.3.
    // Level 0 gives 1, the same as a missing upgrade.
    ExperiencePerSecondMultiplier = upgrade->Value * static_cast<float>(state->Level.Value()) / 100.0f + 1.0f;
}

Brannok::GameState GameManager::NewGameState() const {
    Brannok::GameState state;
    PlayerState& player = state.PlayerState;
    player.CaveLevel = 1;
    // Must not be empty, or the next load would take this game for no save. The same id goes into
    // CaveStates below, so the current cave has its record from the start.
    player.CurrentCave = "C001";
    CaveState firstCave;
    firstCave.Id = "C001";
    firstCave.Level = 1;
    player.CaveStates.push_back(std::move(firstCave));
    for (const RebirthUpgrade& definition : RebirthUpgrades()) {
        player.RebirthUpgradeStates.push_back(RebirthUpgradeState{definition.Id, 0});
    }
    player.PickaxeState = NewPickaxeState();
    return state;
}

// Does nothing while a hold is in place. Otherwise the local copy is written on each call, and the
// clouds when the counter reaches its limit or a cloud turn is due.
void GameManager::SaveGame() {
    if (_services.antiCheat.IsDetected() || _saveHolds > 0) {
        return;
    }
    Engine::Log::Info("Game Saved LOCAL");
    _time = 0.0f;
    PlayerState& player = _gameState->PlayerState;
    player.LastSaveTimestamp = UnixTime::ToSaved(_services.serverTime.ServerTime());
    // Raised before encoding, so whatever listeners write into the state now is still part of this
    // save.
    onSaving.Raise();
    const SaveCodec::Encoded encoded = SaveCodec::Encode(*_gameState, Secure::AntiCheatManager::Hash());
    // A backup is made only from a save that reached the disk. A local failure does not end the
    // call, so the cloud copies can still be written.
    if (WriteLocalCopy(encoded.Base64)) {
        _backups->OnSaved(encoded.Base64, _services.serverTime.ServerTime());
    }
    // The increment comes first and so happens on each save, whatever the flag says. With a limit
    // of 3, two saves stop here and the third goes on.
    if (++_currentSaveCount < _saveCountToCloudSave && !_cloudTurnDue) {
        return;
    }
    _currentSaveCount = 0;
    // The compressed bytes are empty when compression failed, and an empty save must not replace a
    // good one. The backend takes the plain JSON, so it needs no such check.
    if (_services.gameServices.IsSignedIn() && !encoded.Compressed.empty()) {
        _services.gameServices.SaveGame(encoded.Compressed, WholeSeconds(player.PlaytimeSeconds));
    }
    _services.backend.SaveGame(encoded.Json);
    if (_cloudTurnDue) {
        _cloudTurnDue = false;
        ClearReplacedMark();
    }
}

bool GameManager::WriteLocalCopy(const std::string& base64) {
    // A failed compression leaves the previous local copy in place rather than an empty one.
    if (!base64.empty()) {
        _services.prefs.SetString(SAVE_KEY, base64);
        if (_services.prefs.Save()) {
            _saveFailure.clear();
            return true;
        }
    }
    // An empty text means the failure came before the store was touched; otherwise the store's own
    // error is reported.
    _saveFailure = base64.empty() ? "the save could not be compressed" : _services.prefs.LastError();
    Engine::Log::Warning("Game not saved: " + _saveFailure);
    onSaveFailed.Raise(_saveFailure);
    return false;
}

void GameManager::SaveBeforeQuitting() {
    // Quitting can come before Start has loaded a game, and then there is nothing to save.
    if (_gameState) {
        Engine::Log::Info("Saving before quitting");
        SaveGame();
    }
}

// Calls to SaveGame made inside change are refused while the hold lasts, so a change of many steps
// is not saved half done. Holds nest: an inner call takes the count from 1 to 2 and back to 1, its
// own save is refused, and the outermost call saves once at 0. If change throws, the save is
// skipped.
void GameManager::SaveOnceAfter(const std::function<void()>& change) {
    // Released on the way out, thrown or not; only a change that finished is saved.
    struct Hold {
        int& holds;
        explicit Hold(int& h) : holds(h) { ++holds; }
        ~Hold() { --holds; }
    };
    {
        Hold hold(_saveHolds);
        change();
    }
    SaveGame();
}

// A negative count takes money away: listeners hear of the new balance but not of any earnings.
// The sum stops at the limit of its type instead of wrapping round.
void GameManager::AddMoney(int count) {
    PlayerState& player = _gameState->PlayerState;
    player.Money = Engine::SaturatingAdd(player.Money, count);
    onMoneyChanged.Raise(player.Money);
    if (count > 0) {
        onMoneyEarned.Raise(count);
    }
}

void GameManager::AddExperience(int count) {
    PlayerState& player = _gameState->PlayerState;
    player.Experience = Engine::SaturatingAdd(player.Experience, count);
    onExperienceChanged.Raise(player.Experience);
    if (count > 0) {
        onExperienceEarned.Raise(count);
    }
}

void GameManager::SetGraphicsQuality(GraphicsQuality quality) {
    _gameState->GraphicsQuality = quality;
    onGraphicsQualityChanged.Raise(quality);
}

// A tutorial completed a second time changes nothing and causes no save.
void GameManager::OnTutorialCompleted(const std::string& tutorialId) {
    auto& completed = _gameState->PlayerState.CompletedTutorialsIds;
    if (std::find(completed.begin(), completed.end(), tutorialId) != completed.end()) {
        return;
    }
    completed.push_back(tutorialId);
    SaveGame();
}

void GameManager::Update(float dt) {
    Engine::Node::Update(dt);
    if (!_gameState) {
        return;
    }
    // Summed in double precision: a float sum stops growing once a frame is below half its step (2^20 s
    // at 60 fps), and every copy would then tie on play time.
    Toolkit::SecureFloat& playtime = _gameState->PlayerState.PlaytimeSeconds;
    // The carry holds what the float could not. At 2^20 s its step is 0.125 s: three frames of
    // 1/60 s leave the float still with a carry of 0.05, the fourth makes 0.067, and the float
    // moves up by 0.125 with a carry of about -0.058.
    const double total = static_cast<double>(playtime.Value()) + _playtimeCarry + static_cast<double>(dt);
    playtime = static_cast<float>(total);
    _playtimeCarry = total - static_cast<double>(playtime.Value());
    _time += dt;
    if (_time >= _timeToAutoSave) {
        // SaveGame resets the timer only when it really saves. Without this line, a refused save
        // would be tried again on each frame.
        _time = 0.0f;
        SaveGame();
    }
}

Engine::Task GameManager::StorageExperienceRoutine(StorageState& storage) {
    const Engine::Runtime* runtime = GetRuntime();
    if (runtime == nullptr) {
        co_return;
    }
    // The payouts keep to a schedule of real seconds from the start, so the frame rate never changes how
    // many a minute brings, and the part of the rate below a whole point is carried to the next second
    // (a rate of 1.5 pays 1, 2, 1, 2 ...) instead of being dropped.
    double next = runtime->RealtimeSinceStartup() + 1.0;
    // Refers to next, so moving next forward in the loop below also moves the time that the wait
    // looks for.
    const auto due = [runtime, &next] { return runtime->RealtimeSinceStartup() >= next; };
    double carry = 0.0;
    while (true) {
        co_await Engine::WaitUntil(due);
        // Catches up after a stall: if three payouts have fallen due by the time the coroutine
        // resumes, the loop runs three times, once for each.
        for (; due(); next += 1.0) {
            // A negative rate counts as 0, so it cannot eat into the carry. A rate of 0.25 pays
            // nothing for three seconds and one point on the fourth.
            carry += std::max(0.0, static_cast<double>(storage.ExperiencePerSecond.Value()));
            const int whole = EconomyMath::ToInt(carry);
            carry -= whole;
            // The crafted objects pay on top of the storage's own rate.
            const int paid = EconomyMath::Add(whole, GetCraftedExperiencePerSecond());
            if (paid > 0) {
                AddExperience(paid);
            }
        }
    }
}

Engine::Task GameManager::AchievementRoutine() {
    while (true) {
        co_await Engine::WaitRealtime(5.0f);
        // The hook is looked up on each round, so it may be set after the routine has started. The
        // first check comes five seconds in, as the wait stands before it.
        if (PeriodicAchievementCheck) {
            const PlayerStatsState& stats = _gameState->PlayerState.Stats;
            PeriodicAchievementCheck(stats.BlockDestroyed, stats.ClickCount, stats.UseDynamiteCount);
        }
    }
}

} // namespace Brannok
