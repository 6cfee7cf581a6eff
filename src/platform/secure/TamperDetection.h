#pragma once

#include <functional>

#include "platform/engine/Event.h"

namespace Toolkit {

// Process-wide record that a protected value was changed behind the game's back. Secure values report
// here; the anti-cheat guard reads the flag or subscribes to hear about each report as it happens.
class TamperDetection {
public:
    // Raises the detection flag and notifies every subscriber (main thread only).
    static void Report();
    // True once any tampering has been reported since start-up or the last Reset().
    static bool IsDetected();
    // Clears the flag, so tests start from a clean process state; subscribers stay.
    static void Reset();
    // Calls the handler on every report while the returned handle lives.
    [[nodiscard]] static Engine::Subscription Subscribe(std::function<void()> handler);
};

} // namespace Toolkit
