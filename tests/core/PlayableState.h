#pragma once

#include "core/GameState.h"

namespace Brannok::Testing {

// The smallest state the game plays as it is and an import accepts: cave C001 open and current, player
// level 1, pickaxe levels 1/1/1/0, the money and play time given.
inline GameState PlayableState(int money, float playtime = 0.0f) {
    GameState state;
    PlayerState& player = state.PlayerState;
    player.CurrentCave = "C001";
    player.CaveLevel = 1;
    player.Money = money;
    player.PlaytimeSeconds = playtime;
    player.PickaxeState = PickaxeState();
    player.PickaxeState->DamageLevel = 1;
    player.PickaxeState->WealthLevel = 1;
    player.PickaxeState->ExperienceLevel = 1;
    CaveState cave;
    cave.Id = "C001";
    cave.Level = 1;
    player.CaveStates.push_back(cave);
    return state;
}

} // namespace Brannok::Testing
