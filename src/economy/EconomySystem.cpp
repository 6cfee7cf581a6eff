/*
 * Builds one adapter over the game manager, hands it to six rule objects and forwards two of their
 * events back to the manager. The adapter is built first because each rule object takes a
 * reference to it.
 */
#include "economy/EconomySystem.h"

#include "core/GameManager.h"
#include "economy/Crafting.h"
#include "economy/GameManagerEconomyGame.h"
#include "economy/GameShop.h"
#include "economy/GeodeBreaking.h"
#include "economy/Selling.h"
#include "economy/Storage.h"

namespace Brannok {

EconomySystem::EconomySystem(GameManager& gameManager)
    : _game(std::make_unique<GameManagerEconomyGame>(gameManager)),
      _storage(std::make_unique<Brannok::Storage>(*_game)),
      _recycling(std::make_unique<Brannok::Recycling>(*_game)),
      _gameShop(std::make_unique<Brannok::GameShop>(*_game)),
      _selling(std::make_unique<Brannok::Selling>(*_game)),
      _crafting(std::make_unique<Brannok::Crafting>(*_game)),
      _geodeBreaking(std::make_unique<Brannok::GeodeBreaking>(*_game)) {
    // Both handlers capture gameManager by reference, so it must still exist whenever either event
    // is raised.
    _tasks.Add(_recycling->onRecycleResourceItem.Subscribe(
        [&gameManager](const std::string& id, int count) { gameManager.OnRecycleResourceItem(id, count); }));
    _tasks.Add(_geodeBreaking->onGeodeBroken.Subscribe(
        [&gameManager](const std::string& id) { gameManager.OnGeodeBroken(id); }));
}

EconomySystem::~EconomySystem() = default;

void EconomySystem::OnGameLoaded() {
    // A repeated call overwrites the earlier report.
    _offlineRecycling = _recycling->CalculateOfflineIncome();
}

} // namespace Brannok
