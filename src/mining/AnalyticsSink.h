#pragma once

#include <string>

#include "platform/engine/Event.h"

namespace Brannok {

// Where milestone analytics events go (they travel through the backend, apart from the product events
// of GameManager::LogProductEvent). This one writes each as a log line "Analytics milestone: NAME"; a
// backend-connected sink replaces it by overriding LogMilestone.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    // Records one milestone event by name.
    virtual void LogMilestone(const std::string& name);

    // Raised with the name of every milestone logged, for listeners such as tests and debug views.
    Engine::Event<const std::string&> onMilestone;
};

} // namespace Brannok
