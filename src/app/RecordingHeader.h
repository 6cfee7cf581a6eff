#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/StartingSave.h"

namespace Brannok {

// What a replay needs before the game starts, as a recording writes it: its first lines name the format,
// the seed and the starting save, and a line written when the trusted time arrives gives that time and
// the real-time reading it arrived at:
//   recording version 1 seed 7
//   recording-save played 61.8 sha256 3fa2...   (or: recording-save none)
//   recording-time unix 1700000000 at 1.0000000000000007
// The lines are driver commands too; a replay reads them from the whole file before it starts.
struct RecordingHeader {
    // The recordings this build writes and replays.
    static constexpr int VERSION = 1;

    // The trusted time the session got.
    struct TrustedTime {
        std::int64_t unixTime = 0; // the answer
        double realtime = 0;       // the real-time reading (seconds since start) it arrived at
    };

    std::uint64_t seed = 0;          // the shared random source's seed
    StartingSave save;               // the save the session started from
    std::optional<TrustedTime> time; // none when the recording ends before the time arrived
    int frames = 0;                  // the recorded frames (step lines)
    double seconds = 0;              // their real seconds together

    // The first line.
    static std::string FirstLine(std::uint64_t seed);
    // The starting save's line.
    static std::string SaveLine(const StartingSave& save);
    // The trusted time's line.
    static std::string TimeLine(const TrustedTime& time);

    // True when the script's first command is a recording's first line.
    static bool IsRecording(const std::string& script);
    // Reads a recording's header lines and counts its frames; nothing, with the reason in error, when a
    // header line is missing, repeated or malformed.
    static std::optional<RecordingHeader> Read(const std::string& script, std::string& error);
};

} // namespace Brannok
