/*
 * Prepares the options for a replay before the game starts. Prepare trims an unfinished last line,
 * reads the header, and refuses with a reason on err when the seed, time source or starting save
 * conflicts with the recording. The options change only after all checks have passed, while the
 * script text is trimmed in place even if a refusal follows.
 */
#include "app/RecordingReplay.h"

#include <cstdio>
#include <ostream>

#include "app/AppOptions.h"
#include "app/RecordedInput.h"
#include "app/RecordingHeader.h"
#include "app/StartingSave.h"

namespace Brannok {

namespace {

// Drops a last line the session did not finish writing; true when there was one.
bool DropCutLine(std::string& script) {
    // A finished line ends in a newline, so "step 1\nste" is cut back to "step 1\n". A text with
    // no newline becomes empty, which Read then refuses.
    if (script.empty() || script.back() == '\n') {
        return false;
    }
    const std::size_t lastEnd = script.rfind('\n');
    script.erase(lastEnd == std::string::npos ? 0 : lastEnd + 1);
    return true;
}

// The time source of the replay: the recorded answer at its reading, or, when the recording ends before
// the time arrived, an answer held back past its end.
std::string TimeSourceOf(const RecordingHeader& header) {
    if (header.time) {
        return "fixed:" + std::to_string(header.time->unixTime) + "@" +
               RecordedInput::Number(header.time->realtime);
    }
    return "fixed:0@" + RecordedInput::Number(header.seconds + 1.0);
}

// Returns false so that a check can report and leave Prepare in one statement.
bool Refuse(std::ostream& err, const AppOptions& options, const std::string& why) {
    err << "cannot replay " << options.script << ": " << why << '\n';
    return false;
}

} // namespace

bool RecordingReplay::Prepare(AppOptions& options, std::string& script, std::ostream& out,
                              std::ostream& err) {
    // Must come before Read: "step 0.01", cut from "step 0.0166", would still parse and count as a
    // frame of the wrong length.
    const bool cut = DropCutLine(script);
    std::string error;
    const auto header = RecordingHeader::Read(script, error);
    if (!header) {
        return Refuse(err, options, error);
    }
    // Giving the recorded seed explicitly is fine; only a different one is refused.
    if (options.seed && *options.seed != header->seed) {
        return Refuse(err, options,
                      "it was recorded with seed " + std::to_string(header->seed) + "; leave --seed out");
    }
    if (!options.timeSource.empty()) {
        return Refuse(err, options, "it plays the trusted time the session got; leave --time-source out");
    }
    const StartingSave here = StartingSave::Read(options.dataDir, options.configFile);
    if (!here.SameCopy(header->save)) {
        return Refuse(err, options,
                      "the session started from " + header->save.Describe() + ", but " +
                          options.dataDir.string() + " holds " + here.Describe() +
                          "; replay it on a copy of the data folder it started from");
    }
    // From here nothing can fail, so a refused replay leaves the options as they were.
    options.seed = header->seed;
    options.timeSource = TimeSourceOf(*header);
    if (cut) {
        out << "the recording's last line was cut off (the session ended while writing it): replaying up to "
               "the line before"
            << std::endl;
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", header->seconds);
    out << "replaying " << header->frames << " frames (" << seconds << " s) from " << header->save.Describe()
        << std::endl;
    return true;
}

} // namespace Brannok
