#pragma once

namespace Brannok {

class ScriptDriver;

// The script driver's commands that mine the block through the real input path (the pointer goes down
// and up over the cave screen's tap area, so everything a player's tap does happens):
//   tap-block [N]          N taps (default 1), one per frame (two fingers taking turns)
//   hold-block SECONDS     presses the block, keeps it held for the game seconds, then releases
// Both fail when the cave screen is not shown.
class MiningCommands {
public:
    // Adds the commands to the driver.
    static void Register(ScriptDriver& driver);
};

} // namespace Brannok
