#pragma once

namespace Brannok {

class ScriptDriver;
class SdlInputBridge;

// The script commands of a gamepad, through the input bridge exactly as a controller's own events go,
// one frame per event:
//   pad NAME [down|up]     a button by SDL's name (a, b, back, dpup, dpdown, dpleft, dpright,
//                          leftshoulder, rightshoulder ...) or a trigger pulled all the way (lefttrigger,
//                          righttrigger); without down or up a press and a release
//   pad-axis NAME VALUE    a stick or trigger axis (leftx, lefty, lefttrigger, righttrigger) moved to VALUE,
//                          -1 to 1 of its travel (a stick's y grows downwards)
class GamepadCommands {
public:
    // Adds the commands; the bridge must outlive the driver's run.
    static void Register(ScriptDriver& driver, SdlInputBridge& bridge);
};

} // namespace Brannok
