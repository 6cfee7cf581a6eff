/*
 * Keeps the cave side of the player's progress: finding or creating cave records, raising levels
 * and difficulty, and switching the current cave. GetCaveState is the shared way to a record and
 * may append one, so its callers fetch the record when they need it. UpgradeLevel ties the steps
 * together, reaching other features through hooks that may be unset, and is the one method here
 * that calls SaveGame itself.
 */
#include <string>

#include "content/CaveData.h"
#include "content/GameContent.h"
#include "content/GameData.h"
#include "core/AntiCheatManager.h"
#include "core/GameManager.h"
#include "mining/AnalyticsSink.h"
#include "mining/CaveController.h"
#include "platform/engine/Log.h"
#include "services/GameServicesManager.h"

namespace Brannok {

CaveState* GameManager::GetCaveState(const std::string& id) {
    // Checked before the search, so an unknown id never gets a record, and one already listed
    // under it is not returned.
    if (Content().FindCave(id) == nullptr) {
        return nullptr;
    }
    auto& caves = GameState().PlayerState.CaveStates;
    for (CaveState& cave : caves) {
        if (cave.Id == id) {
            return &cave;
        }
    }
    CaveState& created = caves.emplace_back();
    created.Id = id;
    created.Level = 1;
    created.DifficultyMultiplier = 1.0f;
    return &created;
}

int GameManager::GetExperienceCountToNextLevel() const {
    return GameData().GetExperienceCountToNextLevel(GameState().PlayerState.CaveLevel);
}

void GameManager::UpgradeLevel() {
    PlayerState& player = GameState().PlayerState;
    // With 10 caves, level 9 passes and becomes 10, which opens element 9; level 10 stops here,
    // keeping the index below in range.
    if (player.CaveLevel >= static_cast<int>(Caves().size())) {
        Engine::Log::Warning("UpgradeLevel: every cave is already open");
        return;
    }
    // Read before the level goes up, because the price belongs to the level being left.
    const int need = GetExperienceCountToNextLevel();
    player.CaveLevel += 1;
    const int level = player.CaveLevel;
    const std::string caveId = Caves()[level - 1].Id;
    // Called for its side effect: the new cave's record must exist before the records are counted
    // below.
    GetCaveState(caveId);
    if (level > 4 && !GameState().IsRated && CaveProgression.ShowReviewPanel) {
        CaveProgression.ShowReviewPanel();
    }
    if (player.CaveStates.size() == 2) {
        TryShowDailyRewardWhenTrusted();
    }
    if (CaveProgression.GenerateNewCaveTasks) {
        CaveProgression.GenerateNewCaveTasks(caveId, 3);
    }
    // Only the price is taken, so 130 experience at a price of 100 leaves 30. Paying before
    // SaveGame puts the payment and the new level in the same save.
    AddExperience(-need);
    SaveGame();
    const Brannok::PickaxeState& pickaxe = PickaxeState();
    LogProductEvent("uprade_cave", {{"CaveLevel", std::to_string(level)},
                                    {"PickaxeSpeed", std::to_string(pickaxe.DamageLevel.Value())},
                                    {"PickaxeWealth", std::to_string(pickaxe.WealthLevel.Value())},
                                    {"PickaxeExperience", std::to_string(pickaxe.ExperienceLevel.Value())},
                                    {"PickaxeAutoClick", std::to_string(pickaxe.AutoClickLevel.Value())},
                                    {"Money", std::to_string(player.Money.Value())}});
    if (Analytics != nullptr && (level == 10 || level == 5)) {
        Analytics->LogMilestone(level == 10 ? "Reach_10_mine" : "Reach_5_mine");
    }
    if (player.CaveStates.size() > 1 && CaveProgression.AllowCaveGift) {
        CaveProgression.AllowCaveGift();
    }
    ReportCaveLevel(level);
    if (CaveProgression.CheckCaveUnlockedAchievements) {
        CaveProgression.CheckCaveUnlockedAchievements();
    }
}

void GameManager::UpgradeCaveLevel(const std::string& caveId) {
    // A defined cave without a record gets one at level 1 first, so its first upgrade ends at
    // level 2.
    CaveState* cave = GetCaveState(caveId);
    if (cave == nullptr) {
        return;
    }
    cave->Level += 1;
    onCaveLevelChanged.Raise(caveId);
}

void GameManager::SelectCave(const std::string& id) {
    GameState().PlayerState.CurrentCave = id;
    onCaveChanged.Raise();
}

void GameManager::ReportCaveLevel(int level) {
    if (!_services.gameServices.IsSignedIn() || _services.antiCheat.IsDetected()) {
        return;
    }
    if (CaveProgression.SubmitCaveLevelScore) {
        CaveProgression.SubmitCaveLevelScore(level);
    }
}

void GameManager::AddCaveDifficultyMultiplier(float multiplier) {
    // Prefers the record the mining controller holds and falls back to the saved current cave when
    // there is none. The amount is added, not multiplied: 1.0 raised twice by 0.25 gives 1.5.
    Brannok::CaveState* cave = CaveController != nullptr ? CaveController->CaveState() : nullptr;
    if (cave == nullptr) {
        cave = GetCaveState(GameState().PlayerState.CurrentCave);
    }
    if (cave == nullptr) {
        return;
    }
    cave->DifficultyMultiplier += multiplier;
    onCaveDifficultyMultiplierChanged.Raise();
}

} // namespace Brannok
