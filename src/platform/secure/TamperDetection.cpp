/*
 * Keeps one flag and one event for the whole process; a report sets the flag before raising the
 * event, so a handler that asks IsDetected() already gets true.
 */
#include "platform/secure/TamperDetection.h"

#include <atomic>

namespace Toolkit {
namespace {

std::atomic<bool> g_detected{false};

Engine::Event<>& Detected() {
    static Engine::Event<> event;
    return event;
}

} // namespace

void TamperDetection::Report() {
    g_detected.store(true);
    Detected().Raise();
}

bool TamperDetection::IsDetected() {
    return g_detected.load();
}

void TamperDetection::Reset() {
    g_detected.store(false);
}

Engine::Subscription TamperDetection::Subscribe(std::function<void()> handler) {
    return Detected().Subscribe(std::move(handler));
}

} // namespace Toolkit
