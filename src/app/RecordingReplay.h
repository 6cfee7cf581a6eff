#pragma once

#include <iosfwd>
#include <string>

namespace Brannok {

struct AppOptions;

// Readies the run of a script that is a session recording, before anything of the game exists: the run
// takes the recording's seed and trusted time (answered in the frame the session got it), a recording cut
// off in the middle of a line (a crash) is replayed up to its last whole line, and a data folder that does
// not hold the save the session started from is refused, so nothing of it is touched.
class RecordingReplay {
public:
    // Sets the options for the replay of the script (the --script file's text, its cut line dropped);
    // false, with the reason written to err, when the recording cannot be replayed here.
    static bool Prepare(AppOptions& options, std::string& script, std::ostream& out, std::ostream& err);
};

} // namespace Brannok
