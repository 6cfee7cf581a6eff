#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/SaveTransfer.h"

namespace Localization {
class Localization;
}

namespace Brannok::UI {

// The texts the save, backup and statistics panels share: play time, times of day, what a save holds and
// why a text cannot be imported, all from the localisation tables with numbers in the game's notation.
class SaveTexts {
public:
    // "12 h 05 min" of a play time in seconds (hours in the game's notation).
    static std::string PlayTime(const Localization::Localization& localization, double seconds);
    // "2024-05-01 14:32" of a Unix time, in this computer's time zone.
    static std::string DateTime(std::int64_t unixTime);
    // The three arguments of a save's preview in a question: play time, cave level and money.
    static std::vector<std::string> PreviewArgs(const Localization::Localization& localization,
                                                const SavePreview& preview);
    // "Play time 1 h 05 min · cave level 3" for a list line.
    static std::string PreviewLine(const Localization::Localization& localization,
                                   const SavePreview& preview);
    // The term of the reason a text was refused ("Saves/problem_damaged" ...).
    static const char* ProblemTerm(SaveTransfer::Problem problem);
};

} // namespace Brannok::UI
