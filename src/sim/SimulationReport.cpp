/*
 * Turns the collected rows into CSV and the milestones into readable lines.
 */
#include "sim/SimulationReport.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <ostream>

namespace Brannok {

// The column order must match the arguments in Csv, which writes the values by position.
const char* SimulationReport::CSV_HEADER = "minute,money,experience,level,cave,damage_level,wealth_level,"
                                           "experience_level,auto_click_level,rebirths,storage_level,playing";

double SimulationReport::SecondsTo(const std::string& milestone) const {
    for (const Milestone& reached : _milestones) {
        if (reached.name == milestone) {
            return reached.seconds;
        }
    }
    // Reached times count up from 0, so a negative value cannot be mistaken for one.
    return -1;
}

std::string SimulationReport::Csv() const {
    std::string text = std::string(CSV_HEADER) + "\n";
    for (const ReportRow& r : _rows) {
        // Room enough: eleven ints of at most 11 characters, the 0 or 1 for playing, the commas
        // and the line end come to 134.
        char line[256];
        std::snprintf(line, sizeof line, "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n", r.minute, r.money,
                      r.experience, r.level, r.cave, r.damageLevel, r.wealthLevel, r.experienceLevel,
                      r.autoClickLevel, r.rebirths, r.storageLevel, r.playing ? 1 : 0);
        text += line;
    }
    return text;
}

bool SimulationReport::WriteCsv(const std::filesystem::path& file, std::string& error) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << Csv();
    // Closing flushes the buffered text, so the test below also catches a write that fails at the
    // very end, such as on a full disk.
    out.close();
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

void SimulationReport::PrintMilestones(std::ostream& out) const {
    for (const Milestone& milestone : _milestones) {
        char time[32];
        std::snprintf(time, sizeof time, "%14s", FormatTime(milestone.seconds).c_str());
        out << time << "  " << milestone.name << '\n';
    }
}

std::string SimulationReport::FormatTime(double seconds) {
    // Rounding comes before the choice of unit, so 59.6 gives "1 min 00 s" and not "60 s".
    // Negative times count as 0. From an hour up the seconds are cut off: 11259 gives "3 h 07
    // min".
    const long whole = std::lround(std::max(0.0, seconds));
    char text[32];
    if (whole < 60) {
        std::snprintf(text, sizeof text, "%ld s", whole);
    } else if (whole < 3600) {
        std::snprintf(text, sizeof text, "%ld min %02ld s", whole / 60, whole % 60);
    } else {
        std::snprintf(text, sizeof text, "%ld h %02ld min", whole / 3600, (whole % 3600) / 60);
    }
    return text;
}

} // namespace Brannok
