/*
 * Turns save data into the short strings the interface shows, keeping no state of its own.
 * PreviewArgs builds one ordered list of formatted values, the first of them through PlayTime, and
 * PreviewLine puts that list into a translated pattern. ProblemTerm returns an untranslated term,
 * so its caller must look the text up.
 */
#include "ui/saves/SaveTexts.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "core/helpers/NumberToString.h"
#include "platform/localization/Localization.h"

namespace Brannok::UI {

std::string SaveTexts::PlayTime(const Localization::Localization& localization, double seconds) {
    // Negative input counts as zero and leftover seconds are dropped, not rounded: 3919 gives 65
    // minutes, so 1 hour and a rest of 5, shown as "05". Hours stay a double, so a huge play time
    // can't overflow an int; only the rest, 0 to 59, is cast.
    const double minutes = std::floor(std::max(seconds, 0.0) / 60.0);
    const double hours = std::floor(minutes / 60.0);
    const int rest = static_cast<int>(minutes - hours * 60.0);
    return Localization::Localization::Format(localization.Translate("Saves/play_time_value"),
                                              Helpers::NumberToString::Convert(hours),
                                              (rest < 10 ? "0" : "") + std::to_string(rest));
}

std::string SaveTexts::DateTime(std::int64_t unixTime) {
    const std::time_t time = static_cast<std::time_t>(unixTime);
    std::tm parts{};
    localtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &parts);
    return text;
}

std::vector<std::string> SaveTexts::PreviewArgs(const Localization::Localization& localization,
                                                const SavePreview& preview) {
    // The order matters: translated patterns pick these values by position.
    return {PlayTime(localization, preview.PlaytimeSeconds),
            Helpers::NumberToString::Convert(preview.CaveLevel),
            Helpers::NumberToString::Convert(preview.Money)};
}

std::string SaveTexts::PreviewLine(const Localization::Localization& localization,
                                   const SavePreview& preview) {
    const std::vector<std::string> args = PreviewArgs(localization, preview);
    return Localization::Localization::FormatList(localization.Translate("Saves/preview_line"), args);
}

const char* SaveTexts::ProblemTerm(SaveTransfer::Problem problem) {
    // Without a default case, a compiler can warn when a new Problem has no term. None leaves the
    // switch and gets the final return's term.
    switch (problem) {
    case SaveTransfer::Problem::None:
        break;
    case SaveTransfer::Problem::Empty:
        return "Saves/problem_empty";
    case SaveTransfer::Problem::TooLarge:
        return "Saves/problem_too_large";
    case SaveTransfer::Problem::Unreadable:
        return "Saves/problem_unreadable";
    case SaveTransfer::Problem::NotASave:
        return "Saves/problem_not_a_save";
    case SaveTransfer::Problem::NewerFormat:
        return "Saves/problem_newer_format";
    case SaveTransfer::Problem::Damaged:
        return "Saves/problem_damaged";
    case SaveTransfer::Problem::OtherKey:
        return "Saves/problem_other_key";
    case SaveTransfer::Problem::BadRecord:
        return "Saves/problem_bad_record";
    case SaveTransfer::Problem::OutOfRange:
        return "Saves/problem_out_of_range";
    }
    return "Saves/problem_damaged";
}

} // namespace Brannok::UI
