#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/RecordingHeader.h"
#include "platform/engine/Event.h"

namespace Engine {
class Runtime;
struct RawInput;
} // namespace Engine

namespace Brannok {

struct StartingSave;

// Writes a running session down as a driver script that replays it (--record FILE): the header
// (RecordingHeader), then every event as it is fed to the runtime's input and every frame's real length
// (RecordedInput's lines), in the order they happen. Each frame's line is flushed as the frame starts, so
// after a crash the file holds every frame up to the last. Script commands that act on the game other than
// through input and frames are written as they stand. Nothing secret is written: values given to Conceal
// are replaced by placeholders.
class SessionRecorder {
public:
    // Opens (replacing) the file and writes the header; throws std::runtime_error naming the file when it
    // cannot be written. Records the runtime's input and frames from now on.
    SessionRecorder(const std::filesystem::path& file, Engine::Runtime& runtime, std::uint64_t seed,
                    const StartingSave& save);
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // Where the trusted time is read; asked at each frame until it answers, then written once.
    void WatchTrustedTime(std::function<std::optional<RecordingHeader::TrustedTime>()> source);
    // From now on the value is written as the placeholder wherever it would appear (user ids, keys).
    void Conceal(std::string value, std::string placeholder);
    // A script command that acts on the game by itself: its line is written, and what it feeds and runs
    // until EndCommand is not (the replay runs the command again).
    void BeginCommand(const std::string& line);
    // The command begun last has ended.
    void EndCommand();
    // Writes the end of the session ("quit") and closes the file; nothing is written afterwards.
    void Finish();

private:
    void OnFed(const Engine::RawInput& input);
    void OnFrame(float seconds);
    void WriteTrustedTime();
    void Write(std::string line, bool flush);

    std::filesystem::path _path;
    std::ofstream _file;
    Engine::Runtime& _runtime;
    Engine::Subscription _fed;
    Engine::Subscription _frames;
    std::function<std::optional<RecordingHeader::TrustedTime>()> _trustedTime;
    bool _timeWritten = false;
    std::vector<std::pair<std::string, std::string>> _concealed;
    int _commandDepth = 0;
    bool _open = true;
};

} // namespace Brannok
