#pragma once

#include <string>

#include "core/Singleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/Node.h"

namespace Brannok::Secure {

// The anti-cheat guard: holds the saves' masking key and a detection flag raised when a protected value
// reports tampering. While the flag is raised nothing is saved and no score is reported.
class AntiCheatManager : public Engine::Node, public Singleton<AntiCheatManager> {
public:
    // Starts listening for tamper reports; a report made before it existed also counts.
    AntiCheatManager();

    // The masking key of every saved copy (36 lower-case letters and digits), same on every device.
    static const std::string& Hash();
    // Replaces the masking key from configuration; throws std::invalid_argument for a malformed key.
    static void SetHash(const std::string& hash);

    // True once tampering was detected.
    bool IsDetected() const { return _detected; }
    // Raises the flag (speed and root detectors report here too).
    void ReportDetection();

private:
    static std::string _hash;
    bool _detected = false;
    Engine::Subscription _tamperSubscription;
};

} // namespace Brannok::Secure
