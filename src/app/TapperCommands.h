#pragma once

#include "sim/TapperStrategy.h"

namespace Brannok {

class GameManager;
class ScriptDriver;
class UIManager;

// The script driver's command that plays the real game as the simplest player does, through the real
// input path only (pointer presses on what is shown), so its times can be set beside the balance
// simulator's "tapper":
//   play-tapper MINUTES [TAPS_PER_SECOND]
// It taps the block (3 times a second unless told), follows every tutorial by pressing what its
// spotlight frames, takes the daily reward and closes any panel left open, goes back to the cave screen,
// opens the next cave through the cave list as soon as the experience pays it and, once the upgrades
// button is unlocked, buys the cheapest pickaxe level it can pay, again and again: the simulator's
// "tapper" (TapperStrategy), with its pace. It plays until the play
// time has grown by MINUTES and prints one line per milestone (first level-up, each cave opened, each
// tutorial's start and end) with the play time it came at.
class TapperCommands {
public:
    // Adds the command to the driver; the interface and the manager must outlive it.
    static void Register(ScriptDriver& driver, UIManager& uiManager, GameManager& gameManager);
};

} // namespace Brannok
