#pragma once

#include "core/GameManager.h"
#include "mining/MiningTestGame.h"

namespace Brannok::Testing {

// The mining rules' test game over a game manager's live state, so the pickaxe changes real levels.
class ManagerBackedGame : public MiningTestGame {
public:
    explicit ManagerBackedGame(GameManager& manager) : _manager(manager) {}
    GameState& State() override { return _manager.GameState(); }

private:
    GameManager& _manager;
};

} // namespace Brannok::Testing
