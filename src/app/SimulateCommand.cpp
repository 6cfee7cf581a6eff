/*
 * Runs one simulated play-through and reports on it. Content is loaded first, then the simulator
 * runs with the log's echo off while a capture collects errors, and the milestones, timing and
 * requested files follow. A failed load or file write ends the command with 1; errors the game
 * logged are printed but do not change the result.
 */
#include "app/SimulateCommand.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <ostream>

#include "app/AppOptions.h"
#include "content/ContentLoader.h"
#include "content/GameContent.h"
#include "content/SponsorAdsData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "sim/ReportPlot.h"
#include "sim/Simulator.h"
#include "sim/Strategies.h"
#include "sim/Strategy.h"

namespace Brannok {

namespace {

// Errors of the game's log printed after a run at most (the count says how many there were).
constexpr int ERRORS_SHOWN = 5;

// Prints the error lines the game logged during the run.
void PrintLoggedErrors(const Engine::LogCapture& log, std::ostream& err) {
    int count = 0;
    for (const Engine::LogLine& line : log.Lines()) {
        // The level is tested first, so only errors are counted, and counting goes on past the
        // limit. Seven errors print five lines and then the total of 7; exactly five print no
        // total.
        if (line.level == Engine::LogLevel::Error && ++count <= ERRORS_SHOWN) {
            err << "game error: " << line.text << '\n';
        }
    }
    if (count > ERRORS_SHOWN) {
        err << "(" << count << " game errors in all)\n";
    }
}

} // namespace

// The caller must have set options.simulate, which is read without a check.
int SimulateCommand::Run(const AppOptions& options, std::ostream& out, std::ostream& err) {
    const std::string strategyName = options.strategy.empty() ? "casual" : options.strategy;
    const auto strategy = Strategies::Make(strategyName);
    const double hours = *options.simulate;
    GameContent content;
    // Declared outside the try block because the simulator needs it after loading.
    float adWatchSeconds = 0;
    try {
        const Engine::Resources resources(options.contentDir);
        content = ContentLoader::Load(resources);
        adWatchSeconds = SponsorAdsData::Load(resources).WatchSeconds;
    } catch (const std::exception& e) {
        err << "cannot load the content: " << e.what() << '\n';
        return 1;
    }
    // Only the errors are kept: a long run writes far more lines than it needs remembered.
    Engine::LogCapture log(Engine::LogLevel::Error);
    // The capture already exists at this point, so errors logged during the run are kept although
    // nothing is echoed.
    Engine::Log::SetEcho(false);
    // A steady clock, so a change of the system time cannot distort the measured duration.
    const auto start = std::chrono::steady_clock::now();
    const SimulationReport report =
        Simulator(content, adWatchSeconds).Run(*strategy, hours, options.seed.value_or(1));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Engine::Log::SetEcho(true);
    PrintLoggedErrors(log, err);

    out << "Milestones of the " << strategyName << " strategy (seed " << options.seed.value_or(1) << "):\n";
    report.PrintMilestones(out);
    if (report.Milestones().empty()) {
        out << "  (none reached)\n";
    }
    char timing[160];
    // The lower bound on the seconds avoids dividing by zero when a run is too short to measure.
    // For example, 10 hours in 2 seconds is 36000 / 2, shown as 18000x.
    std::snprintf(timing, sizeof timing, "simulated %.2f h of game time in %.2f s: %.0fx real time\n", hours,
                  seconds, hours * 3600.0 / std::max(seconds, 1e-9));
    out << timing;
    std::string error;
    if (!options.report.empty()) {
        // The report comes before the plot, so when it fails the plot is not attempted. The
        // milestones and timing have been printed by then.
        if (!report.WriteCsv(options.report, error)) {
            err << error << '\n';
            return 1;
        }
        out << "report written to " << options.report << '\n';
    }
    if (!options.plot.empty()) {
        if (!ReportPlot::Write(report, strategyName, options.plot, error)) {
            err << error << '\n';
            return 1;
        }
        out << "plot written to " << options.plot << '\n';
    }
    return 0;
}

} // namespace Brannok
