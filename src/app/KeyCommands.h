#pragma once

namespace Brannok {

class ScriptDriver;
class SdlInputBridge;

// The script command "key NAME [down|up]": a keyboard key (SDL's key names: Escape, Space, 1-5, F11,
// Return ...) goes through the input bridge exactly as the keyboard's own events do, one frame per
// event; without down or up it is a press and a release.
class KeyCommands {
public:
    // Adds the command; the bridge must outlive the driver's run.
    static void Register(ScriptDriver& driver, SdlInputBridge& bridge);
};

} // namespace Brannok
