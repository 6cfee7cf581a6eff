#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Brannok {

// Where the trusted clock comes from: the local device clock (untrusted), a fixed Unix time that then
// advances with the runtime's real-time clock, or a time service answering "/api/ip" with `unixtime`.
struct TimeSource {
    // The kind of source.
    enum class Kind { Local, Fixed, Url };

    // Which source.
    Kind kind = Kind::Local;
    // Fixed: the Unix time at the moment of the answer.
    std::int64_t fixedTime = 0;
    // Url: the time service's endpoint.
    std::string url;
    // Fixed: the real-time reading (seconds since start) before which the answer is held back, so a
    // replayed session gets its time in the frame the recorded one did.
    double answerAt = 0;

    // Reads "local", "fixed:UNIXTIME" (a Unix time as UnixTime accepts it), "fixed:UNIXTIME@SECONDS"
    // (answered once SECONDS of real time have passed since start) or an http(s) address; an
    // address without a path gets "/api/ip". On bad text returns nothing and sets error to a sentence
    // saying what was expected.
    static std::optional<TimeSource> Parse(const std::string& text, std::string& error);
    // The source in use: the command line's choice, else the configured time service, else the local
    // clock; nothing, with the reason in `error`, when the chosen text does not parse.
    static std::optional<TimeSource> Choose(const std::string& option, const std::string& configuredUrl,
                                            std::string& error);
};

} // namespace Brannok
