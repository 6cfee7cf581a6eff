/*
 * Appends a running session to a text file, line by line. The constructor writes the header and
 * then subscribes to the runtime, so OnFed and OnFrame supply lines until Finish; both hold theirs
 * back while a command is open. Everything after the opening comment goes through Write, which
 * replaces concealed values and ends the recording at the first failed write.
 */
#include "app/SessionRecorder.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/RecordedInput.h"
#include "app/StartingSave.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

namespace Brannok {

namespace {

constexpr const char* COMMENT =
    "# A Brannok session. Replay it on a copy of the data folder it started from:\n"
    "#   brannok --headless --data-dir COPY --script THIS_FILE\n";

// The recording's file, made readable and writable by its owner only before anything is written to it:
// it holds every input of the session.
const std::filesystem::path& OwnerOnly(const std::filesystem::path& file) {
    // The mode given here applies only to a file being created; the fchmod narrows one that
    // already existed. A failed open is not reported here, since the stream's own open then
    // decides.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
    return file;
}

} // namespace

SessionRecorder::SessionRecorder(const std::filesystem::path& file, Engine::Runtime& runtime,
                                 std::uint64_t seed, const StartingSave& save)
    : _path(file), _file(OwnerOnly(file), std::ios::binary | std::ios::trunc), _runtime(runtime) {
    if (!_file.is_open()) {
        throw std::runtime_error("cannot write the recording " + file.string() + ": " + std::strerror(errno));
    }
    _file << COMMENT;
    Write(RecordingHeader::FirstLine(seed), false);
    Write(RecordingHeader::SaveLine(save), true);
    // Subscribed after the header is written, so no event can come before it in the file.
    _fed = runtime.GetInput().onFed.Subscribe([this](const Engine::RawInput& input) { OnFed(input); });
    _frames = runtime.onFrameStarted.Subscribe([this](float seconds) { OnFrame(seconds); });
}

SessionRecorder::~SessionRecorder() = default;

void SessionRecorder::WatchTrustedTime(std::function<std::optional<RecordingHeader::TrustedTime>()> source) {
    _trustedTime = std::move(source);
}

// An empty value is refused because it would match at every position and the replacing loop in
// Write would never end.
void SessionRecorder::Conceal(std::string value, std::string placeholder) {
    if (!value.empty()) {
        _concealed.emplace_back(std::move(value), std::move(placeholder));
    }
}

void SessionRecorder::BeginCommand(const std::string& line) {
    // Only the outermost command is written: when A runs B, A's line stands for both, and
    // recording resumes once the depth is back to 0.
    if (_commandDepth++ == 0) {
        Write(line, true);
    }
}

void SessionRecorder::EndCommand() {
    // An unmatched end is ignored; a negative depth would silence the recording.
    if (_commandDepth > 0) {
        --_commandDepth;
    }
}

void SessionRecorder::Finish() {
    // The last chance for a time that arrived during the final frame.
    WriteTrustedTime();
    Write("quit", true);
    _open = false;
    _fed.Reset();
    _frames.Reset();
    _file.close();
}

void SessionRecorder::OnFed(const Engine::RawInput& input) {
    if (_commandDepth == 0) {
        // Not flushed here; the next flushed line takes it along.
        Write(RecordedInput::Line(input, _runtime), false);
    }
}

void SessionRecorder::OnFrame(float seconds) {
    // The time arrives inside a frame: written before the next one, whoever reads the file first.
    WriteTrustedTime();
    if (_commandDepth == 0) {
        Write(RecordedInput::StepLine(seconds), true);
    }
}

void SessionRecorder::WriteTrustedTime() {
    if (_timeWritten || !_trustedTime) {
        return;
    }
    if (const auto time = _trustedTime()) {
        _timeWritten = true;
        Write(RecordingHeader::TimeLine(*time), true);
    }
}

void SessionRecorder::Write(std::string line, bool flush) {
    if (!_open) {
        return;
    }
    for (const auto& [value, placeholder] : _concealed) {
        for (std::size_t at = line.find(value); at != std::string::npos; at = line.find(value, at)) {
            line.replace(at, value.size(), placeholder);
            // Continuing behind the placeholder keeps one that contains the value from being
            // replaced again without end.
            at += placeholder.size();
        }
    }
    _file << line << '\n';
    if (flush) {
        _file.flush();
    }
    if (!_file) {
        Engine::Log::Warning("The recording stopped: " + _path.string() + " cannot be written");
        // Later writes return at once, so the warning appears once and the session itself goes on.
        _open = false;
    }
}

} // namespace Brannok
