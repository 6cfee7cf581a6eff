/*
 * Gives the mining rules access to the game manager by passing nearly every call straight through.
 * Definitions come from the manager's content, random numbers from its services, and state changes
 * and payouts go through its own operations. A tap on the block is the exception: it is raised on
 * this object's own event. The pickaxe built here works on this same object, so it and the cave
 * controller see one shared state.
 */
#include "mining/GameManagerMiningGame.h"

#include <string>

#include "content/GameContent.h"
#include "core/GameManager.h"
#include "mining/AnalyticsSink.h"

namespace Brannok {

// The pickaxe is handed this object while it is still being built. That works because its
// constructor only stores the references, and the game manager reference is declared, and so set,
// before it.
GameManagerMiningGame::GameManagerMiningGame(GameManager& gameManager, AnalyticsSink& analytics)
    : _gameManager(gameManager), _analytics(analytics), _pickaxe(*this, analytics) {}

GameState& GameManagerMiningGame::State() {
    return _gameManager.GameState();
}

const Settings::GameData& GameManagerMiningGame::GameData() const {
    return _gameManager.GameData();
}

const SoundData& GameManagerMiningGame::SoundData() const {
    return _gameManager.SoundData();
}

const CaveData* GameManagerMiningGame::FindCave(std::string_view id) const {
    return _gameManager.Content().FindCave(id);
}

const ItemData* GameManagerMiningGame::FindItem(std::string_view id) const {
    return _gameManager.Content().FindItem(id);
}

const RebirthUpgrade* GameManagerMiningGame::FindRebirthUpgrade(std::string_view id) const {
    return _gameManager.Content().FindRebirthUpgrade(id);
}

// Rolls made by the mining rules advance the same generator as other users of this service, so an
// added or removed roll shifts the numbers that follow.
Engine::Random& GameManagerMiningGame::Random() {
    return _gameManager.Services().random;
}

CaveState* GameManagerMiningGame::GetCaveState(const std::string& id) {
    return _gameManager.GetCaveState(id);
}

int GameManagerMiningGame::GetExperienceCountToNextLevel() {
    return _gameManager.GetExperienceCountToNextLevel();
}

void GameManagerMiningGame::AddExperience(int count) {
    _gameManager.AddExperience(count);
}

void GameManagerMiningGame::AddMoney(int count) {
    _gameManager.AddMoney(count);
}

void GameManagerMiningGame::AddKey(RarityType rarity, int count) {
    _gameManager.AddKey(rarity, count);
}

void GameManagerMiningGame::AddItem(const std::string& id, int count, const std::string& customValue) {
    _gameManager.AddItem(id, count, customValue);
}

void GameManagerMiningGame::AddResourceItem(const std::string& id, int count) {
    _gameManager.AddResourceItem(id, count);
}

void GameManagerMiningGame::AddCaveDifficultyMultiplier(float multiplier) {
    _gameManager.AddCaveDifficultyMultiplier(multiplier);
}

void GameManagerMiningGame::OnHitBlock() {
    onHitBlock.Raise();
}

void GameManagerMiningGame::SaveGame() {
    _gameManager.SaveGame();
}

// Returns the manager's own event, as the two accessors below do, so subscribers attach to the
// manager directly and nothing is relayed here.
Engine::Event<>& GameManagerMiningGame::onCaveChanged() {
    return _gameManager.onCaveChanged;
}

Engine::Event<std::string>& GameManagerMiningGame::onCaveLevelChanged() {
    return _gameManager.onCaveLevelChanged;
}

Engine::Event<GraphicsQuality>& GameManagerMiningGame::onGraphicsQualityChanged() {
    return _gameManager.onGraphicsQualityChanged;
}

} // namespace Brannok
