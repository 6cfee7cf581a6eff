#pragma once

#include <memory>

#include "platform/engine/Event.h"

namespace Engine {
class Node;
}

namespace Brannok {

class AnalyticsSink;
class CaveController;
class CavePresentation;
class GameManager;
class GameManagerMiningGame;
class Pickaxe;

// The mining objects of one game scene: the analytics sink, the game manager's mining view with the
// pickaxe, and the cave controller (a node under the given parent, with every block kind registered).
// Building it attaches the pickaxe, the controller and the sink to the game manager.
class MiningSystem {
public:
    // Builds everything; the game manager and the parent must outlive it.
    MiningSystem(GameManager& gameManager, Engine::Node& parent);
    ~MiningSystem();
    MiningSystem(const MiningSystem&) = delete;
    MiningSystem& operator=(const MiningSystem&) = delete;

    // Once the game is loaded and before the UI shows: initialises the controller with the cave screen and
    // hands its dropped keys to GameManager::OnKeyDropped.
    // The caller spawns the first block (Controller().SpawnRandomBlock()) after the UI is initialised.
    void Init(CavePresentation& presentation);

    // The cave controller.
    CaveController& Controller() const { return *_controller; }
    // The pickaxe.
    Brannok::Pickaxe& Pickaxe() const;
    // The game manager's mining view (taps on the block are raised there for the click tasks).
    GameManagerMiningGame& Game() const { return *_game; }
    // Where milestone and product analytics events go.
    AnalyticsSink& Analytics() const { return *_analytics; }

private:
    GameManager& _gameManager;
    std::unique_ptr<AnalyticsSink> _analytics;
    std::unique_ptr<GameManagerMiningGame> _game;
    CaveController* _controller = nullptr;
    Engine::Subscription _keyDropped;
};

} // namespace Brannok
