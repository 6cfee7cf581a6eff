#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace Engine {
class Node;
class Runtime;
class RenderDevice;
} // namespace Engine

namespace Brannok {

class SessionRecorder;

// Runs driver commands, one a line, against a live node tree on a manual clock: the way end-to-end
// tests and QA drive the game. Each command prints "ok <command>" (with " -> <value>" where it reads
// something) or "fail <line number>: <why>"; the run stops at the first failure. Blank lines and lines
// starting with '#' are skipped. Game code adds its own commands with RegisterCommand.
class ScriptDriver {
public:
    // One parsed command line.
    struct Command {
        std::string name;              // the first word
        std::vector<std::string> args; // the following words
        std::string line;              // the whole line, trimmed
        // The text after the first n arguments (spaces inside kept), for free-text arguments.
        std::string RestAfter(std::size_t n) const;
    };

    // Thrown by a handler to fail its command with a reason.
    class Failure : public std::runtime_error {
    public:
        // Makes a failure with the reason printed after "fail LINE: ".
        explicit Failure(const std::string& why) : std::runtime_error(why) {}
    };

    // A command: returns a value to print after the "ok" line (empty for none) or throws Failure.
    using Handler = std::function<std::string(const Command&)>;

    // Drives the runtime's tree, drawing screenshots on the device (may be null), printing to out.
    ScriptDriver(Engine::Runtime& runtime, Engine::RenderDevice* device, std::ostream& out);

    // Adds or replaces a command. A session recording writes its line as it stands, and the replay runs it.
    void RegisterCommand(const std::string& name, Handler handler);
    // Adds or replaces a command that acts on the game only through input and frames: a session recording
    // writes what it fed and the frames it ran, not its line.
    void RegisterInputCommand(const std::string& name, Handler handler);
    // True when a command of that name is known.
    bool HasCommand(const std::string& name) const { return _commands.contains(name); }

    // Runs every line of the stream until one fails or a quit is requested ("quit", a signal, the game's
    // own quit); true when no command failed.
    bool Run(std::istream& in);
    // Runs one line (numbered for messages); false when it failed.
    bool RunLine(const std::string& line, int lineNumber);
    // True once "quit" was run.
    bool QuitRequested() const { return _quit; }
    // Writes the commands run down in the recording (null: none); it must outlive the driver's runs.
    void SetRecorder(SessionRecorder* recorder) { _recorder = recorder; }
    // A replay runs every recorded frame, also those the session ran after the game asked to quit; only
    // its own "quit" or a signal ends it early.
    void SetReplaying(bool replaying) { _replaying = replaying; }
    // The most game seconds one command runs: the longest play time a save holds (68 years); a command
    // asking for more could never be honoured.
    static constexpr double MAX_SECONDS = 2147483647.0;
    // The most taps (or other repetitions) one command makes.
    static constexpr int MAX_COUNT = 100'000'000;

    // Advances the manual clock by the seconds (at most MAX_SECONDS) a frame at a time, stopping early
    // once a quit is requested (so a signal ends a long wait after the current frame); false when a
    // quit stopped it.
    static bool Advance(Engine::Runtime& runtime, double seconds);
    // Runs up to n frames, stopping early once a quit is requested; false when a quit stopped it.
    static bool AdvanceFrames(Engine::Runtime& runtime, std::int64_t frames);
    // A number of seconds from 0 to MAX_SECONDS; throws Failure naming the range otherwise.
    static double ReadSeconds(const std::string& text);
    // A whole number from 0 to MAX_COUNT of what is counted ("taps"); throws Failure otherwise.
    static int ReadCount(const std::string& text, const char* what);
    // True when the node at the path exists and is shown.
    bool IsShown(const std::string& path) const;
    // Runs frames until the node at the path shows, each frame also taking its length in real time, for
    // at most the seconds of real time (then throws Failure); stops after the frame a quit came in.
    // Says how long it waited.
    std::string WaitUntilShown(const std::string& path, double seconds);

    // The node at a slash-separated path of names below the root ("Canvas/LauncherScreen"); throws
    // Failure when there is none.
    Engine::Node& Resolve(const std::string& path) const;
    // Throws Failure unless the command has at least n arguments.
    static void Need(const Command& command, std::size_t n, const char* usage);
    // Draws the current frame on the device (opening a gated device for it) and saves it as a PNG.
    static bool TakeScreenshot(Engine::Runtime& runtime, Engine::RenderDevice& device,
                               const std::string& path);
    // Where command output goes (game commands print through it).
    std::ostream& Out() { return _out; }
    // The runtime being driven.
    Engine::Runtime& GetRuntime() { return _runtime; }

private:
    void RegisterBuiltins();
    void Click(Engine::Node& node);
    Engine::Vec2 CheckClickable(Engine::Node& node) const;
    void PointerDown(Engine::Vec2 at);
    void PointerUp(Engine::Vec2 at);
    static std::string TextOf(const Engine::Node& node);
    void PrintTree(const Engine::Node& node, int depth);

    Engine::Runtime& _runtime;
    Engine::RenderDevice* _device;
    std::ostream& _out;
    std::map<std::string, Handler, std::less<>> _commands;
    std::set<std::string, std::less<>> _inputCommands;
    SessionRecorder* _recorder = nullptr;
    bool _quit = false;
    bool _replaying = false;
};

} // namespace Brannok
