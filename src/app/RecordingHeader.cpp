/*
 * Writes the header lines of a recording and parses them back out of a whole script. Read splits
 * the script into lines and words, skips blank and # lines, demands the version and seed first,
 * and hands each later line to ReadLine, which picks out save, time and step lines and lets other
 * commands pass. Helpers report failure by returning false, with the reason set in the error text,
 * and Read then returns nothing. The first line and the save line are required; the time line is
 * optional.
 */
#include "app/RecordingHeader.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

#include "app/RecordedInput.h"

namespace Brannok {

namespace {

// A SHA-256 digest has 32 bytes, written as two hex digits each.
constexpr std::size_t HASH_DIGITS = 64;

// Splits on any whitespace, so tabs and repeated spaces do not matter. A blank line gives an empty
// list, so callers must test for that before using w[0].
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// The number must use up the whole text: "12" reads as an int, "12x" does not. On false, value may
// already have changed. Floating types also accept "inf" and "nan", which is why ReadSave and
// ReadTime test std::isfinite.
template <typename T> bool ReadNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, code] = std::from_chars(text.data(), end, value);
    return code == std::errc() && ptr == end && !text.empty();
}

// Accepts "none" alone or the full five words. The size test comes first so that the indexes
// exist. The digest must be lowercase hex, and a play time of "unknown" leaves playTime unset.
bool ReadSave(const std::vector<std::string>& w, StartingSave& save) {
    if (w.size() == 2 && w[1] == "none") {
        save = {};
        return true;
    }
    if (w.size() != 5 || w[1] != "played" || w[3] != "sha256" || w[4].size() != HASH_DIGITS ||
        w[4].find_first_not_of("0123456789abcdef") != std::string::npos) {
        return false;
    }
    save.exists = true;
    save.hash = w[4];
    float played = 0;
    if (w[2] != "unknown") {
        if (!ReadNumber(w[2], played) || !std::isfinite(played)) {
            return false;
        }
        save.playTime = played;
    }
    return true;
}

// The size test must stay first, since the rest of the chain indexes up to w[4]. The arrival
// reading must be finite and not negative.
bool ReadTime(const std::vector<std::string>& w, RecordingHeader::TrustedTime& time) {
    return w.size() == 5 && w[1] == "unix" && w[3] == "at" && ReadNumber(w[2], time.unixTime) &&
           ReadNumber(w[4], time.realtime) && std::isfinite(time.realtime) && time.realtime >= 0;
}

bool ReadFirst(const std::vector<std::string>& w, RecordingHeader& header, std::string& error) {
    int version = 0;
    if (w.size() != 5 || w[1] != "version" || !ReadNumber(w[2], version) || w[3] != "seed" ||
        !ReadNumber(w[4], header.seed)) {
        error = "its first line is not \"recording version N seed N\"";
        return false;
    }
    // An exact match is required, so older and newer formats are both refused, with a message
    // naming the two versions.
    if (version != RecordingHeader::VERSION) {
        error = "it is a recording of format " + w[2] + "; this build replays format " +
                std::to_string(RecordingHeader::VERSION);
        return false;
    }
    return true;
}

// Reads one line after the first into the header; false, with the reason in error, for a bad one.
bool ReadLine(const std::vector<std::string>& w, int number, RecordingHeader& header, bool& haveSave,
              std::string& error) {
    const std::string where = "line " + std::to_string(number);
    if (w[0] == "recording") {
        error = where + " starts a second recording";
        return false;
    }
    if (w[0] == "recording-save") {
        if (haveSave) {
            error = where + " names a second starting save";
            return false;
        }
        if (!ReadSave(w, header.save)) {
            error =
                where + " is not \"recording-save none\" or \"recording-save played SECONDS sha256 HASH\"";
            return false;
        }
        haveSave = true;
    } else if (w[0] == "recording-time") {
        // Parsed into a local, so header.time is filled only by an accepted line and can also
        // serve as the mark for a repeated one.
        RecordingHeader::TrustedTime time;
        if (header.time || !ReadTime(w, time)) {
            error = where + (header.time ? " gives a second trusted time"
                                         : " is not \"recording-time unix UNIXTIME at SECONDS\"");
            return false;
        }
        header.time = time;
    } else if (float seconds = 0; w[0] == "step" && w.size() == 2 && ReadNumber(w[1], seconds)) {
        // Only a two-word step with a readable number counts as a frame: "step 0.5" and "step
        // 0.25" give 2 frames and 0.75 seconds. Other lines are left to the driver.
        ++header.frames;
        header.seconds += seconds;
    }
    return true;
}

} // namespace

std::string RecordingHeader::FirstLine(std::uint64_t seed) {
    return "recording version " + std::to_string(VERSION) + " seed " + std::to_string(seed);
}

std::string RecordingHeader::SaveLine(const StartingSave& save) {
    if (!save.exists) {
        return "recording-save none";
    }
    // The word "unknown" is what ReadSave takes for a save whose play time could not be given.
    const std::string played = save.playTime ? RecordedInput::Number(*save.playTime) : "unknown";
    return "recording-save played " + played + " sha256 " + save.hash;
}

std::string RecordingHeader::TimeLine(const TrustedTime& time) {
    return "recording-time unix " + std::to_string(time.unixTime) + " at " +
           RecordedInput::Number(time.realtime);
}

// Decides on the first line that is neither blank nor a # comment. Only its first word is
// compared, so a recording of another format still counts as one and Read can report the mismatch.
bool RecordingHeader::IsRecording(const std::string& script) {
    std::istringstream in(script);
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> w = Words(line);
        if (!w.empty() && w[0][0] != '#') {
            return w[0] == "recording";
        }
    }
    return false;
}

std::optional<RecordingHeader> RecordingHeader::Read(const std::string& script, std::string& error) {
    RecordingHeader header;
    bool haveFirst = false;
    bool haveSave = false;
    std::istringstream in(script);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Skipped lines count too, so the number in an error is the line's position in the script,
        // starting at 1.
        ++number;
        const std::vector<std::string> w = Words(line);
        if (w.empty() || w[0][0] == '#') {
            continue;
        }
        if (!haveFirst) {
            if (!ReadFirst(w, header, error)) {
                return std::nullopt;
            }
            haveFirst = true;
        } else if (!ReadLine(w, number, header, haveSave, error)) {
            return std::nullopt;
        }
    }
    // Checked after the loop because a missing line shows only at the end. A script with no
    // commands at all is reported as empty.
    if (!haveFirst || !haveSave) {
        error = haveFirst ? "it names no starting save (no \"recording-save\" line)" : "it is empty";
        return std::nullopt;
    }
    return header;
}

} // namespace Brannok
