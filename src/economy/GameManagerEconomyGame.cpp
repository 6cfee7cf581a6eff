/*
 * Forwards each call of the economy rules to the live game manager, so the rules depend only on
 * the EconomyGame interface. Reads go to the manager's state, content, random source and server
 * time; payouts, saving and analytics go to its operations, and the three change notifications
 * become events raised on it. Nothing is cached here, so each call sees the manager's current
 * values.
 */
#include "economy/GameManagerEconomyGame.h"

#include "content/GameContent.h"
#include "core/GameManager.h"
#include "services/ServerTimeManager.h"

namespace Brannok {

// Only the reference is stored and nothing is called on the manager yet, so the adapter can be
// built before the game state is loaded.
GameManagerEconomyGame::GameManagerEconomyGame(GameManager& gameManager) : _gameManager(gameManager) {}

GameState& GameManagerEconomyGame::State() {
    return _gameManager.GameState();
}

const Settings::GameData& GameManagerEconomyGame::GameData() const {
    return _gameManager.GameData();
}

const std::vector<const ItemData*>& GameManagerEconomyGame::Items() const {
    return _gameManager.Items();
}

const ItemData* GameManagerEconomyGame::FindItem(std::string_view id) const {
    return _gameManager.Content().FindItem(id);
}

const ResourceItemData* GameManagerEconomyGame::FindResourceItem(std::string_view id) const {
    return _gameManager.Content().FindResourceItem(id);
}

const std::vector<CraftItemData>& GameManagerEconomyGame::CraftItems() const {
    return _gameManager.Content().Scene().CraftItems;
}

const std::vector<CaveData>& GameManagerEconomyGame::Caves() const {
    return _gameManager.Caves();
}

const RebirthUpgrade* GameManagerEconomyGame::FindRebirthUpgrade(std::string_view id) const {
    return _gameManager.Content().FindRebirthUpgrade(id);
}

Engine::Random& GameManagerEconomyGame::Random() {
    return _gameManager.Random();
}

int GameManagerEconomyGame::Now() const {
    return _gameManager.Services().serverTime.ServerTime();
}

// Reads the manager's field at each call, so a caller that keeps the result will miss a later
// change of the multiplier.
float GameManagerEconomyGame::ExperiencePerSecondMultiplier() const {
    return _gameManager.ExperiencePerSecondMultiplier;
}

void GameManagerEconomyGame::AddMoney(int count) {
    _gameManager.AddMoney(count);
}

void GameManagerEconomyGame::AddExperience(int count) {
    _gameManager.AddExperience(count);
}

void GameManagerEconomyGame::AddKey(RarityType rarity, int count) {
    _gameManager.AddKey(rarity, count);
}

void GameManagerEconomyGame::AddItem(const std::string& id, int count, const std::string& customValue) {
    _gameManager.AddItem(id, count, customValue);
}

void GameManagerEconomyGame::AddResourceItem(const std::string& id, int count) {
    _gameManager.AddResourceItem(id, count);
}

void GameManagerEconomyGame::RemoveItemFromInventory(const std::string& id, int count) {
    _gameManager.RemoveItemFromInventory(id, count);
}

void GameManagerEconomyGame::SaveGame() {
    _gameManager.SaveGame();
}

void GameManagerEconomyGame::LogProductEvent(const std::string& name, const AnalyticsProperties& properties) {
    _gameManager.LogProductEvent(name, properties);
}

// The four counters share one event, so a listener has to look at the counter argument before
// using the value.
void GameManagerEconomyGame::CounterChanged(EconomyCounter counter, int value) {
    _gameManager.onEconomyCounterChanged.Raise(counter, value);
}

// The event carries no level, so the new level must already be in the state when this is called,
// or listeners that read it there see the old one.
void GameManagerEconomyGame::StorageLevelChanged() {
    _gameManager.onStorageLevelChanged.Raise();
}

void GameManagerEconomyGame::ExperiencePerSecondChanged() {
    _gameManager.onExperiencePerSecondChanged.Raise();
}

} // namespace Brannok
