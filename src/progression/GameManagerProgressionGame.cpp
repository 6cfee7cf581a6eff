/*
 * Forwards the calls of the progression rules to the one game manager it refers to and keeps no
 * state of its own, so what it returns is as current as the manager. Most calls pass straight
 * through. Ending a booster, resetting the pickaxe, logging a milestone and reporting an
 * achievement do more here: they look up the live record, choose between two reset paths, or check
 * what is available first.
 */
#include "progression/GameManagerProgressionGame.h"

#include <algorithm>

#include "core/GameManager.h"
#include "mining/AnalyticsSink.h"
#include "mining/Pickaxe.h"
#include "services/GameServicesManager.h"
#include "services/ServerTimeManager.h"

namespace Brannok {

namespace {

// Completion reported for an achievement, in percent.
constexpr double COMPLETE = 100.0;

} // namespace

GameManagerProgressionGame::GameManagerProgressionGame(GameManager& gameManager)
    : _gameManager(gameManager) {}

// Hands out the live state by reference. A rule that writes to it directly bypasses the manager's
// operations, such as AddMoney, so use those where a change has to be announced.
GameState& GameManagerProgressionGame::State() {
    return _gameManager.GameState();
}

const GameContent& GameManagerProgressionGame::Content() const {
    return _gameManager.Content();
}

Engine::Random& GameManagerProgressionGame::Random() {
    return _gameManager.Random();
}

int GameManagerProgressionGame::Now() const {
    return _gameManager.Services().serverTime.ServerTime();
}

void GameManagerProgressionGame::AddMoney(int count) {
    _gameManager.AddMoney(count);
}

void GameManagerProgressionGame::AddExperience(int count) {
    _gameManager.AddExperience(count);
}

void GameManagerProgressionGame::AddKey(RarityType rarity, int count) {
    _gameManager.AddKey(rarity, count);
}

void GameManagerProgressionGame::AddItem(const std::string& id, int count, const std::string& customValue) {
    _gameManager.AddItem(id, count, customValue);
}

void GameManagerProgressionGame::AddResourceItem(const std::string& id, int count) {
    _gameManager.AddResourceItem(id, count);
}

void GameManagerProgressionGame::AddRebirthPoints(int count) {
    _gameManager.AddRebirthPoints(count);
}

void GameManagerProgressionGame::AddRebirthUpgradeLevel(const std::string& id) {
    _gameManager.AddRebirthUpgradeLevel(id);
}

void GameManagerProgressionGame::SelectCave(const std::string& id) {
    _gameManager.SelectCave(id);
}

// The caller may pass a copy, as the rebirth does, while the manager is given a pointer into its
// own list. The record is therefore looked up by equality first, and when none matches nothing
// happens.
void GameManagerProgressionGame::RemoveActiveBooster(const BoosterState& state) {
    const auto& boosters = _gameManager.GameState().PlayerState.BoosterStates;
    const auto found = std::find(boosters.begin(), boosters.end(), state);
    if (found != boosters.end()) {
        _gameManager.RemoveActiveBooster(&*found);
    }
}

void GameManagerProgressionGame::ResetPickaxeLevels() {
    PickaxeState& levels = _gameManager.PickaxeState();
    if (Pickaxe* pickaxe = _gameManager.Pickaxe) {
        // The pickaxe takes differences, not target levels: at damage level 7 it gets 1 - 7 = -6
        // and lands on 1, and at level 1 it gets 0. Auto-click starts from 0, so its whole level
        // is taken off.
        pickaxe->AddDamage(1 - levels.DamageLevel);
        pickaxe->AddWealth(1 - levels.WealthLevel);
        pickaxe->AddExperience(1 - levels.ExperienceLevel);
        pickaxe->AddAutoClick(-levels.AutoClickLevel);
        return;
    }
    // Without the scene's pickaxe (the balance simulator) the levels are set directly; the best stay.
    levels.DamageLevel = 1;
    levels.WealthLevel = 1;
    levels.ExperienceLevel = 1;
    levels.AutoClickLevel = 0;
}

CaveState* GameManagerProgressionGame::GetCaveState(const std::string& id) {
    return _gameManager.GetCaveState(id);
}

void GameManagerProgressionGame::SaveGame() {
    _gameManager.SaveGame();
}

void GameManagerProgressionGame::RunAtomically(const std::function<void()>& change) {
    _gameManager.SaveOnceAfter(change);
}

void GameManagerProgressionGame::LogProductEvent(const std::string& name,
                                                 const AnalyticsProperties& properties) {
    _gameManager.LogProductEvent(name, properties);
}

void GameManagerProgressionGame::LogMilestone(const std::string& name) {
    // The analytics sink is optional; without one the milestone is dropped.
    if (_gameManager.Analytics != nullptr) {
        _gameManager.Analytics->LogMilestone(name);
    }
}

bool GameManagerProgressionGame::ReportAchievement(const std::string& id) {
    GameServicesManager& services = _gameManager.Services().gameServices;
    // Progress is handed over even when nobody is signed in; only the return value tells the
    // caller whether it counts as taken.
    services.ReportAchievementProgress(id, COMPLETE);
    return services.IsSignedIn();
}

void GameManagerProgressionGame::ReportCaveLevel(int level) {
    _gameManager.ReportCaveLevel(level);
}

void GameManagerProgressionGame::ReportRebirthCount(int count) {
    _gameManager.ReportRebirthCount(count);
}

} // namespace Brannok
