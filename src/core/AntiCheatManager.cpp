/*
 * Keeps one masking key shared by the whole process and a detection flag that nothing here lowers
 * again once it is raised.
 */
#include "core/AntiCheatManager.h"

#include <stdexcept>

#include "core/Config.h"
#include "platform/engine/Log.h"
#include "platform/secure/TamperDetection.h"

namespace Brannok::Secure {

std::string AntiCheatManager::_hash = Config::DEFAULT_HASH;

// The flag is declared before the subscription and so initialised first; in the other order its
// initialiser could overwrite a report that arrived while subscribing.
AntiCheatManager::AntiCheatManager()
    : Engine::Node("AntiCheatManager"), _detected(Toolkit::TamperDetection::IsDetected()),
      _tamperSubscription(Toolkit::TamperDetection::Subscribe([this] { ReportDetection(); })) {}

const std::string& AntiCheatManager::Hash() {
    return _hash;
}

void AntiCheatManager::SetHash(const std::string& hash) {
    if (!Config::IsValidHash(hash)) {
        throw std::invalid_argument("the masking key must be 36 lower-case letters and digits");
    }
    _hash = hash;
}

void AntiCheatManager::ReportDetection() {
    // Repeated reports log nothing more.
    if (!_detected) {
        Engine::Log::Warning("Cheat detected: saving is off for this run");
    }
    _detected = true;
}

} // namespace Brannok::Secure
