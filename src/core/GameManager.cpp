#include "core/GameManager.h"

#include <algorithm>

#include "content/GameContent.h"
#include "core/AntiCheatManager.h"
#include "core/SaveCodec.h"
#include "core/SaveSelector.h"
#include "platform/engine/Log.h"
#include "platform/secure/SecurePrefs.h"
#include "services/BackendManager.h"
#include "services/GameServicesManager.h"
#include "services/ServerTimeManager.h"

namespace Brannok {

namespace {

constexpr const char* EPS_MULTIPLIER_ID = "eps_multiplier";

} // namespace

GameManager::GameManager(GameManagerServices services) : Engine::Node("GameManager"), _services(services) {}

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

void GameManager::LoadOrCreateNewGame() {
    SaveSelector::Copies copies;
    copies.gameServicesData = _services.gameServices.Data();
    copies.backendAuthenticated = _services.backend.IsAuthenticated();
    copies.backendData = _services.backend.Data();
    copies.localKeyExists = _services.prefs.HasKey(SAVE_KEY);
    copies.localText = _services.prefs.GetString(SAVE_KEY);
    std::optional<Brannok::GameState> chosen = SaveSelector::Select(copies, Secure::AntiCheatManager::Hash());
    if (chosen) {
        RepairLoadedState(*chosen);
    }
    if (chosen && !chosen->PlayerState.CurrentCave.empty()) {
        _gameState = std::make_unique<Brannok::GameState>(std::move(*chosen));
        CheckBoostersExpired(); // boosters ran out on the trusted clock while the game was closed
    } else {
        Engine::Log::Info("New save");
        _gameState = std::make_unique<Brannok::GameState>(NewGameState());
    }
    DropUnknownItemsAndTasks();
    UpdateExperiencePerSecondMultiplier();
    if (Progression.RepairLoadedState) {
        Progression.RepairLoadedState();
    }
    CalculateOfflineIncome(OfflineTimeSinceLastSave(), true);
    if (CaveProgression.TryShowDailyReward) {
        CaveProgression.TryShowDailyReward();
    }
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
        _currentSaveCount = _saveCountToCloudSave - 1;
    }
    SaveGame();
}

void GameManager::RepairLoadedState(Brannok::GameState& state) const {
    auto& upgrades = state.PlayerState.RebirthUpgradeStates;
    for (const RebirthUpgrade& definition : RebirthUpgrades()) {
        const bool present = std::any_of(upgrades.begin(), upgrades.end(),
                                         [&](const RebirthUpgradeState& s) { return s.Id == definition.Id; });
        if (!present) {
            upgrades.push_back(RebirthUpgradeState{definition.Id, 0});
        }
    }
}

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
    ExperiencePerSecondMultiplier = upgrade->Value * static_cast<float>(state->Level.Value()) / 100.0f + 1.0f;
}

Brannok::GameState GameManager::NewGameState() const {
    Brannok::GameState state;
    PlayerState& player = state.PlayerState;
    player.CaveLevel = 1;
    player.CurrentCave = "C001";
    CaveState firstCave;
    firstCave.Id = "C001";
    firstCave.Level = 1;
    player.CaveStates.push_back(std::move(firstCave));
    for (const RebirthUpgrade& definition : RebirthUpgrades()) {
        player.RebirthUpgradeStates.push_back(RebirthUpgradeState{definition.Id, 0});
    }
    Brannok::PickaxeState pickaxe;
    pickaxe.DamageLevel = 1;
    pickaxe.WealthLevel = 1;
    pickaxe.ExperienceLevel = 1;
    pickaxe.AutoClickLevel = 0;
    player.PickaxeState = std::move(pickaxe);
    return state;
}

void GameManager::SaveGame() {
    if (_services.antiCheat.IsDetected() || _saveHolds > 0) {
        return;
    }
    Engine::Log::Info("Game Saved LOCAL");
    _time = 0.0f;
    PlayerState& player = _gameState->PlayerState;
    player.LastSaveTimestamp = _services.serverTime.ServerTime();
    const SaveCodec::Encoded encoded = SaveCodec::Encode(*_gameState, Secure::AntiCheatManager::Hash());
    // A failed compression leaves the previous local copy in place rather than an empty one.
    if (!encoded.Base64.empty()) {
        _services.prefs.SetString(SAVE_KEY, encoded.Base64);
        _services.prefs.Save();
    }
    if (++_currentSaveCount < _saveCountToCloudSave) {
        return;
    }
    _currentSaveCount = 0;
    if (_services.gameServices.IsSignedIn() && !encoded.Compressed.empty()) {
        _services.gameServices.SaveGame(encoded.Compressed, static_cast<int>(player.PlaytimeSeconds.Value()));
    }
    _services.backend.SaveGame(encoded.Json);
}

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

void GameManager::AddMoney(int count) {
    PlayerState& player = _gameState->PlayerState;
    player.Money += count;
    onMoneyChanged.Raise(player.Money);
}

void GameManager::AddExperience(int count) {
    PlayerState& player = _gameState->PlayerState;
    player.Experience += count;
    onExperienceChanged.Raise(player.Experience);
}

void GameManager::SetGraphicsQuality(GraphicsQuality quality) {
    _gameState->GraphicsQuality = quality;
    onGraphicsQualityChanged.Raise(quality);
}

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
    _gameState->PlayerState.PlaytimeSeconds += dt;
    _time += dt;
    if (_time >= _timeToAutoSave) {
        _time = 0.0f;
        SaveGame();
    }
}

Engine::Task GameManager::StorageExperienceRoutine(StorageState& storage) {
    while (true) {
        co_await Engine::WaitRealtime(1.0f);
        if (storage.ExperiencePerSecond > 0.0f) {
            AddExperience(static_cast<int>(storage.ExperiencePerSecond.Value()));
        }
    }
}

Engine::Task GameManager::AchievementRoutine() {
    while (true) {
        co_await Engine::WaitRealtime(5.0f);
        if (PeriodicAchievementCheck) {
            const PlayerStatsState& stats = _gameState->PlayerState.Stats;
            PeriodicAchievementCheck(stats.BlockDestroyed, stats.ClickCount, stats.UseDynamiteCount);
        }
    }
}

} // namespace Brannok
