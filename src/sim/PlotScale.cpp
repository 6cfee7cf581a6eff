/*
 * Fits the chart's axes to a report and turns values into pixels: Of finds the largest values in
 * the rows, and the other methods scale against them.
 */
#include "sim/PlotScale.h"

#include <algorithm>
#include <cmath>

#include "sim/SimulationReport.h"

namespace Brannok {

PlotScale PlotScale::Of(const SimulationReport& report, float left, float right, float top, float bottom) {
    PlotScale scale{left, right, top, bottom};
    int most = 1;
    int highestLevel = 1;
    for (const ReportRow& row : report.Rows()) {
        most = std::max({most, row.money, row.experience});
        highestLevel = std::max(highestLevel, row.level);
    }
    const int lastMinute = report.Rows().empty() ? 1 : report.Rows().back().minute;
    // At least one minute, so X never divides by zero for a report that ends at minute 0.
    scale.hours = std::max(lastMinute / 60.0, 1.0 / 60.0);
    // The extra 0.05 keeps a peak off the upper edge: 1000 gives ceil(3.05), so 4 decades.
    scale.decades = std::max(2.0, std::ceil(std::log10(static_cast<double>(most)) + 0.05));
    scale.caves = highestLevel + 1;
    return scale;
}

float PlotScale::X(double minutes) const {
    return left + static_cast<float>(minutes / 60.0 / hours) * (right - left);
}

float PlotScale::LogY(double value) const {
    const double decade = std::log10(std::max(value, 1.0));
    // With 4 decades, a value of 100 lies halfway up.
    return bottom - static_cast<float>(decade / decades) * (bottom - top);
}

float PlotScale::CaveY(double cave) const {
    return bottom - static_cast<float>(cave / caves) * (bottom - top);
}

} // namespace Brannok
