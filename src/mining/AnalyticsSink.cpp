/*
 * Milestones go to the log first, then to the listeners of onMilestone.
 */
#include "mining/AnalyticsSink.h"

#include "platform/engine/Log.h"

namespace Brannok {

void AnalyticsSink::LogMilestone(const std::string& name) {
    Engine::Log::Info("Analytics milestone: " + name);
    onMilestone.Raise(name);
}

} // namespace Brannok
