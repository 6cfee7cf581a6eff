#pragma once

namespace Brannok {

class SimulationReport;

// Where a report's values go on its chart: the plotting area in pixels (x to the right, y downwards) and
// the top of each axis: game time in hours, money and experience on a log scale in powers of ten, and the
// cave level.
struct PlotScale {
    float left = 0;
    float right = 1;
    float top = 0;
    float bottom = 1;
    double hours = 1;   // right end of the time axis
    double decades = 2; // top of the log axis, in powers of ten (at least 2)
    double caves = 1;   // top of the cave axis: one above the highest level reached

    // The axes that hold every row of the report, over the plotting area given.
    static PlotScale Of(const SimulationReport& report, float left, float right, float top, float bottom);

    // The x of a game time in minutes.
    float X(double minutes) const;
    // The y of money or experience (values below 1 sit on the axis).
    float LogY(double value) const;
    // The y of a cave level.
    float CaveY(double cave) const;
};

} // namespace Brannok
