#pragma once

namespace Brannok {

class ScriptDriver;
class SdlInputBridge;

// The script commands of the keyboard and its focus, through the input bridge exactly as the keyboard's
// own events go, one frame per event:
//   key NAME [down|up]                  a key by SDL's name (Escape, Space, 1-5, F11, Return, Tab ...;
//                                       Shift+NAME with Shift held); without down or up a press and a
//                                       release
//   key-until NAME PATH MAX_PRESSES     presses the key six times a second until the node at PATH shows (a
//                                       tutorial's bubble, a button); fails after MAX_PRESSES presses
//   focus                               prints the path of the control the focus is on ("-" for none)
//   expect-focus PATH                   fails unless the focus ring is shown on the node at PATH
class KeyCommands {
public:
    // Adds the commands; the bridge must outlive the driver's run.
    static void Register(ScriptDriver& driver, SdlInputBridge& bridge);
};

} // namespace Brannok
