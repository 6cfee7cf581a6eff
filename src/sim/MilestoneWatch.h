#pragma once

namespace Brannok {

class GameManager;
class SimulationReport;

// Notes in a report the milestones a simulated player reaches, each the first time it happens: the first
// level-up, each cave opened (by the highest player level ever reached, so caves opened again after a
// rebirth do not count twice), the first rebirth and each later one.
class MilestoneWatch {
public:
    // Writes to the report, which must outlive the watch.
    explicit MilestoneWatch(SimulationReport& report) : _report(report) {}

    // Looks at the player's standing at `seconds` of game time and notes what is new since the last look.
    void Look(const GameManager& manager, double seconds);

private:
    SimulationReport& _report;
    int _highestLevel = 1;
    int _rebirths = 0;
};

} // namespace Brannok
