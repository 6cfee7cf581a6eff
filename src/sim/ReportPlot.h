#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/Math.h"

namespace Brannok {

class SimulationReport;

// Draws a simulation's report as a PNG chart: money and experience held on a log scale (left axis) and
// the player's cave level (right axis) against game time in hours, with the rebirths marked, axis labels,
// a title naming the strategy and a legend. Drawn with the game's own software painter and font, saved
// through SDL_image.
class ReportPlot {
public:
    // Width of the chart in pixels.
    static constexpr int WIDTH = 1200;
    // Height of the chart in pixels.
    static constexpr int HEIGHT = 700;
    // Top of the plotting area in pixels (the title and the legend are above it).
    static constexpr int PLOT_TOP = 86;
    // Colour of the money line.
    static constexpr Engine::Color MONEY{0.16f, 0.62f, 0.3f, 1};
    // Colour of the experience line.
    static constexpr Engine::Color EXPERIENCE{0.2f, 0.4f, 0.85f, 1};
    // Colour of the cave level line and its axis.
    static constexpr Engine::Color CAVE_LEVEL{0.9f, 0.5f, 0.1f, 1};

    // Writes the chart of the report to a PNG file; false with the reason in error when the report is
    // empty, no font is found or the file cannot be written.
    static bool Write(const SimulationReport& report, const std::string& strategyName,
                      const std::filesystem::path& file, std::string& error);
};

} // namespace Brannok
