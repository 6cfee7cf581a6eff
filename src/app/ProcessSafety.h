#pragma once

namespace Brannok {

// What the game process sets about itself before anything else runs.
class ProcessSafety {
public:
    // Turns core dumps off (a dump would hold the backend password and the store key in the clear), and
    // makes a write past the file-size limit (`ulimit -f`) fail like a full disk, which the saves handle,
    // instead of ending the process with SIGXFSZ.
    static void Apply();
};

} // namespace Brannok
