/*
 * Builds the mining objects of a scene, publishes them on the game manager and withdraws them at
 * the end. Construction only connects the objects; mining starts after Init has given the
 * controller its game and screen.
 */
#include "mining/MiningSystem.h"

#include "core/GameManager.h"
#include "mining/AnalyticsSink.h"
#include "mining/CaveController.h"
#include "mining/GameManagerMiningGame.h"
#include "mining/blocks/BlockKinds.h"

namespace Brannok {

// Members are built in declaration order, and the game view needs the sink to exist first.
MiningSystem::MiningSystem(GameManager& gameManager, Engine::Node& parent)
    : _gameManager(gameManager), _analytics(std::make_unique<AnalyticsSink>()),
      _game(std::make_unique<GameManagerMiningGame>(gameManager, *_analytics)),
      _controller(&parent.Add<Brannok::CaveController>()) {
    // Must precede Init, which creates the block pools from this registry.
    BlockKinds::RegisterAll(_controller->Blocks());
    gameManager.Pickaxe = &_game->Pickaxe();
    gameManager.Mining = _game.get();
    gameManager.CaveController = _controller;
    gameManager.Analytics = _analytics.get();
}

MiningSystem::~MiningSystem() {
    // Cleared before the members are destroyed, so the manager keeps no dangling pointers.
    _gameManager.Pickaxe = nullptr;
    _gameManager.Mining = nullptr;
    _gameManager.CaveController = nullptr;
    _gameManager.Analytics = nullptr;
}

void MiningSystem::Init(CavePresentation& presentation) {
    _controller->Init(*_game, presentation);
    _keyDropped =
        _controller->onKeyDropped.Subscribe([this](RarityType key) { _gameManager.OnKeyDropped(key); });
}

Brannok::Pickaxe& MiningSystem::Pickaxe() const {
    return _game->Pickaxe();
}

} // namespace Brannok
