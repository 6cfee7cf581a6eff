#pragma once

#include <iosfwd>

namespace Brannok {

struct AppOptions;

// The balance simulator of the command line (--simulate HOURS), run instead of the game and without a
// window: loads the content (--content), plays HOURS of game time under --strategy with --seed (1 when
// none is given), prints the milestones with their game times and a timing line with the speed against
// real time, and writes --report FILE.csv and --plot FILE.png when asked. The game's own log is kept
// quiet during the run; its errors are printed afterwards.
class SimulateCommand {
public:
    // Runs the simulation; 0 when it is done, 1 with a sentence on `err` when the content cannot be
    // loaded or a file cannot be written.
    static int Run(const AppOptions& options, std::ostream& out, std::ostream& err);
};

} // namespace Brannok
