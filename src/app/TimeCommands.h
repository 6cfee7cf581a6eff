#pragma once

namespace Engine {
class Runtime;
}

namespace Brannok {

class ScriptDriver;
class ServerTimeManager;

// Script-driver command for runs whose trusted time comes over the network (an NTP server, a time
// service): "wait-trusted-time SECONDS" runs frames paced at real time, so the launcher's 15-second watch
// counts real seconds, until the trusted clock has an answer; it fails after SECONDS of real time.
class TimeCommands {
public:
    // Adds the command to the driver; the runtime and the clock must outlive it.
    static void Register(ScriptDriver& driver, Engine::Runtime& runtime, const ServerTimeManager& time);
};

} // namespace Brannok
