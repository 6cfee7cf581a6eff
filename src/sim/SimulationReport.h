#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "sim/Milestone.h"
#include "sim/ReportRow.h"

namespace Brannok {

// What one simulation gave: one row per minute of game time and the milestones in the order they came.
class SimulationReport {
public:
    // The CSV header line (without the line end).
    static const char* CSV_HEADER;

    // Appends a minute's row.
    void AddRow(const ReportRow& row) { _rows.push_back(row); }
    // Appends a milestone.
    void AddMilestone(std::string name, double seconds) { _milestones.push_back({std::move(name), seconds}); }
    // Every minute's row, in time order.
    const std::vector<ReportRow>& Rows() const { return _rows; }
    // Every milestone, in time order.
    const std::vector<Milestone>& Milestones() const { return _milestones; }
    // The game time of the first milestone of the name; negative when it was not reached.
    double SecondsTo(const std::string& milestone) const;

    // The report as CSV: the header, then one line per row.
    std::string Csv() const;
    // Writes the CSV to a file; false with the reason in error when it cannot.
    bool WriteCsv(const std::filesystem::path& file, std::string& error) const;
    // Prints one line per milestone: its game time and its name.
    void PrintMilestones(std::ostream& out) const;
    // A game time for people: "45 s", "12 min 05 s", "3 h 07 min".
    static std::string FormatTime(double seconds);

private:
    std::vector<ReportRow> _rows;
    std::vector<Milestone> _milestones;
};

} // namespace Brannok
