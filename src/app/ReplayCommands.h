#pragma once

namespace Brannok {

class ScriptDriver;

// The driver commands a recording is made of (RecordedInput's lines), for replays and for scripts that
// want input by canvas position:
//   step SECONDS               runs one frame of that many real seconds (0 to 1)
//   pointer-down ID X Y [PATH] a pointer (0 the mouse, fingers from 1) goes down at the canvas point; with
//                              PATH the command fails unless a press there reaches that node ("-": none)
//   pointer-up ID X Y [PATH]   the same for a release
//   pointer-move ID X Y        a pointer moves
//   pointer-cancel ID          a touch is cancelled
//   key-down NAME, key-up NAME a key goes down or up
//   wheel AMOUNT               the mouse wheel turns
// Input is queued for the next frame, as the window's is. The header lines (recording, recording-save,
// recording-time) were read before the game started; as commands they only check that they were.
class ReplayCommands {
public:
    // Adds the commands; replaying tells whether the app read the script's header before the start.
    static void Register(ScriptDriver& driver, bool replaying);
};

} // namespace Brannok
