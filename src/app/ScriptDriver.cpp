/*
 * Reads a script line by line, splits each line into words and calls the handler registered under
 * the first one. Handlers share the runtime's node tree and manual clock: some inspect nodes,
 * others queue pointer input and then run frames so that the game reacts before the next line. A
 * handler reports trouble by throwing Failure, which RunLine turns into the "fail" line that ends
 * the run. The set of input commands decides whether the recorder gets a command's own line. A
 * requested quit is not a failure: waits stop early, the command still prints "ok", and Run ends
 * before the next line.
 */
#include "app/ScriptDriver.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>
#include <thread>

#include "app/SessionRecorder.h"
#include "platform/engine/Application.h"
#include "platform/engine/Button.h"
#include "platform/engine/GatedRenderDevice.h"
#include "platform/engine/Input.h"
#include "platform/engine/Node.h"
#include "platform/engine/QuitSignals.h"
#include "platform/engine/RenderDevice.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"

namespace Brannok {
namespace {

// Carriage returns count as blanks because std::getline leaves them at the end of a line with
// Windows endings. A text of blanks only gives an empty string, which RunLine skips.
std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// The line is trimmed before it is split, so the name starts at position 0; RestAfter counts on
// that.
ScriptDriver::Command Parse(const std::string& line) {
    ScriptDriver::Command command;
    command.line = Trim(line);
    std::istringstream words(command.line);
    words >> command.name;
    for (std::string word; words >> word;) {
        command.args.push_back(word);
    }
    return command;
}


// A command written in the session recording while it runs (none without a recorder).
class RecordedCommand {
public:
    // Pairs BeginCommand with EndCommand by scope, so the recording's command is closed also when
    // the handler throws.
    RecordedCommand(SessionRecorder* recorder, const ScriptDriver::Command& command) : _recorder(recorder) {
        if (_recorder != nullptr) {
            _recorder->BeginCommand(command.line);
        }
    }
    ~RecordedCommand() {
        if (_recorder != nullptr) {
            _recorder->EndCommand();
        }
    }
    RecordedCommand(const RecordedCommand&) = delete;
    RecordedCommand& operator=(const RecordedCommand&) = delete;

private:
    SessionRecorder* _recorder;
};

// An active node that is fully transparent counts as hidden, so waits, clicks and visibility
// checks treat faded-out nodes like inactive ones.
bool IsVisible(const Engine::Node& node) {
    return node.ActiveInHierarchy() && node.EffectiveAlpha() > 0.0f;
}

// The seconds and counts are whole numbers in messages.
std::string Whole(double value) {
    // std::to_string on a double would add six decimals; through the integer, MAX_SECONDS prints
    // as 2147483647.
    return std::to_string(static_cast<long long>(value));
}

} // namespace

// Walks the arguments through the original line, since rejoining them would lose the spacing. For
// "expect-text A/B  Hi  there" and n = 1, the search starts at 11, finds "A/B" at 12 and ends at
// 15, leaving "Hi  there". Starting each search behind the previous word keeps an argument from
// matching inside the name or an earlier argument. With n at or above the argument count the
// result is empty.
std::string ScriptDriver::Command::RestAfter(std::size_t n) const {
    std::size_t pos = name.size();
    for (std::size_t i = 0; i < n && i < args.size(); ++i) {
        pos = line.find(args[i], pos) + args[i].size();
    }
    return pos >= line.size() ? std::string{} : Trim(std::string_view(line).substr(pos));
}

ScriptDriver::ScriptDriver(Engine::Runtime& runtime, Engine::RenderDevice* device, std::ostream& out)
    : _runtime(runtime), _device(device), _out(out) {
    // The built-ins go in first, so a command the game registers later under the same name
    // replaces the built-in.
    RegisterBuiltins();
}

void ScriptDriver::RegisterCommand(const std::string& name, Handler handler) {
    _commands[name] = std::move(handler);
    // Without this, a name that was an input command before would still be left out of the
    // recording.
    _inputCommands.erase(name);
}

void ScriptDriver::RegisterInputCommand(const std::string& name, Handler handler) {
    _commands[name] = std::move(handler);
    _inputCommands.insert(name);
}

bool ScriptDriver::Run(std::istream& in) {
    int lineNumber = 0;
    // The game asking to quit (its quit question answered) ends the run like "quit"; a replay goes on to
    // the recording's end, where the session ended.
    const auto ended = [this] {
        return _quit ||
               (_replaying ? Engine::QuitSignals::Received() != 0 : Engine::Application::QuitRequested());
    };
    // The quit test comes before the read, so no further line is taken from the stream after a
    // quit. Blank and comment lines are numbered too, which keeps the number in a "fail" line
    // equal to the line in the script.
    for (std::string line; !ended() && std::getline(in, line);) {
        if (!RunLine(line, ++lineNumber)) {
            return false;
        }
    }
    return true;
}

bool ScriptDriver::Advance(Engine::Runtime& runtime, double seconds) {
    // Whole frames are counted, not seconds subtracted: a sum of frames never stops short of a long wait.
    const double frame = Engine::Runtime::MANUAL_FRAME;
    const double total = std::clamp(seconds, 0.0, MAX_SECONDS);
    const auto whole = static_cast<std::int64_t>(std::floor(total / frame));
    for (std::int64_t i = 0; i < whole; ++i) {
        if (Engine::Application::QuitRequested()) {
            return false;
        }
        runtime.Advance(frame);
    }
    if (Engine::Application::QuitRequested()) {
        return false;
    }
    runtime.Advance(total - static_cast<double>(whole) * frame);
    return true;
}

bool ScriptDriver::AdvanceFrames(Engine::Runtime& runtime, std::int64_t frames) {
    for (std::int64_t i = 0; i < frames; ++i) {
        if (Engine::Application::QuitRequested()) {
            return false;
        }
        runtime.AdvanceFrames(1);
    }
    return true;
}

// The whole word must be a number, so "5s" is refused because parsing stops before its end. The
// finite check is needed because from_chars also reads "nan", which would pass both range
// comparisons.
double ScriptDriver::ReadSeconds(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < 0 || value > MAX_SECONDS) {
        throw Failure("expected a number of seconds from 0 to " + Whole(MAX_SECONDS) + ", not \"" + text + "\"");
    }
    return value;
}

int ScriptDriver::ReadCount(const std::string& text, const char* what) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A number too large for an int, such as 3000000000, leaves value at 0, so only the error code
    // tells it from a real zero. "12.5" is refused because parsing stops at the point.
    if (ec != std::errc() || ptr != end || value < 0 || value > MAX_COUNT) {
        throw Failure(std::string("expected a whole number of ") + what + " from 0 to " + Whole(MAX_COUNT) +
                      ", not \"" + text + "\"");
    }
    return value;
}

// A missing node is simply not shown, rather than a failure as in Resolve, so a script can wait
// for a node the game has yet to create.
bool ScriptDriver::IsShown(const std::string& path) const {
    const Engine::Node* node = _runtime.Root().Find(path);
    return node != nullptr && IsVisible(*node);
}

std::string ScriptDriver::WaitUntilShown(const std::string& path, double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration<double>(Engine::Runtime::MANUAL_FRAME);
    const auto start = Clock::now();
    // The largest value ReadSeconds lets through is about 2.1e18 nanoseconds, which still fits a
    // signed 64-bit count.
    const auto deadline = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // Each frame of game time takes as long in real time, so the answers of the worker threads (the
    // network, the time service) arrive in the frames where a player would meet them.
    for (auto next = start; !IsShown(path); next += std::chrono::duration_cast<Clock::duration>(frame)) {
        if (Clock::now() >= deadline) {
            char limit[32];
            std::snprintf(limit, sizeof limit, "%g", seconds);
            throw Failure(path + " did not show within " + limit + " s");
        }
        if (Engine::Application::QuitRequested()) {
            return "stopped by the quit";
        }
        // The wake-up times are fixed steps from the start, not pauses after each frame, so slow
        // frames do not add up: when the loop is behind, the sleep returns at once until it has
        // caught up.
        std::this_thread::sleep_until(next);
        _runtime.Advance(Engine::Runtime::MANUAL_FRAME);
    }
    const double waited = std::chrono::duration<double>(Clock::now() - start).count();
    char text[32];
    std::snprintf(text, sizeof text, "after %.1f s", waited);
    return text;
}

// Only Failure becomes a "fail" line; an exception of another type passes on to the caller.
bool ScriptDriver::RunLine(const std::string& line, int lineNumber) {
    const Command command = Parse(line);
    if (command.name.empty() || command.name[0] == '#') {
        return true;
    }
    try {
        const auto handler = _commands.find(command.name);
        if (handler == _commands.end()) {
            throw Failure("unknown command \"" + command.name + "\"");
        }
        // Input commands get a null recorder here, as their effect is recorded as input and
        // frames; writing the line too would make a replay perform it twice.
        const RecordedCommand recorded(_inputCommands.contains(command.name) ? nullptr : _recorder, command);
        const std::string value = handler->second(command);
        // std::endl flushes, so a program reading the output sees each result before the next
        // command starts.
        _out << "ok " << command.line << (value.empty() ? "" : " -> " + value) << std::endl;
        return true;
    } catch (const Failure& failure) {
        _out << "fail " << lineNumber << ": " << failure.what() << std::endl;
        return false;
    }
}

Engine::Node& ScriptDriver::Resolve(const std::string& path) const {
    Engine::Node* node = _runtime.Root().Find(path);
    if (node == nullptr) {
        throw Failure("no node at " + path);
    }
    return *node;
}

// Checks only the minimum; extra words are not refused here.
void ScriptDriver::Need(const Command& command, std::size_t n, const char* usage) {
    if (command.args.size() < n) {
        throw Failure(std::string("usage: ") + usage);
    }
}

// A gated device is opened for this one render and put back to its former state, so a run that was
// not drawing goes on without drawing.
bool ScriptDriver::TakeScreenshot(Engine::Runtime& runtime, Engine::RenderDevice& device,
                                  const std::string& path) {
    auto* gated = dynamic_cast<Engine::GatedRenderDevice*>(&device);
    const bool wasDrawing = gated == nullptr || gated->IsDrawing();
    if (gated != nullptr) {
        gated->SetDrawing(true);
    }
    runtime.Render();
    if (gated != nullptr) {
        gated->SetDrawing(wasDrawing);
    }
    return device.SaveScreenshot(path);
}

// Refuses a click that a player could not make and returns the point to press. The tests run from
// hidden to covered, so the message names the first obstacle.
Engine::Vec2 ScriptDriver::CheckClickable(Engine::Node& node) const {
    const std::string path = node.Path();
    if (!IsVisible(node)) {
        throw Failure(path + " is hidden");
    }
    const auto* button = dynamic_cast<const Engine::Button*>(&node);
    if (!node.EffectiveInteractable() || (button != nullptr && !button->IsInteractableNow())) {
        throw Failure(path + " is not interactable");
    }
    if (!node.ReceivesPointer()) {
        throw Failure(path + " does not take pointer input");
    }
    // Headless frames lay nothing out unless they are drawn: place the nodes as a drawn frame would.
    _runtime.LayoutTree();
    const Engine::Vec2 centre = node.WorldRect().Center();
    const Engine::Node* top = Engine::Input::TopmostAt(_runtime.Root(), centre);
    // The topmost node must be this very node; a child that takes the pointer at the centre also
    // counts as covering it.
    if (top != &node) {
        throw Failure(path + " is covered at its centre by " +
                      (top != nullptr ? top->Path() : "nothing that takes input"));
    }
    return centre;
}

// Input is queued for the next frame, so one frame is run to let the game handle the press before
// the command returns. PointerUp does the same for the release.
void ScriptDriver::PointerDown(Engine::Vec2 at) {
    _runtime.GetInput().PointerDown(0, at);
    _runtime.AdvanceFrames(1);
}

void ScriptDriver::PointerUp(Engine::Vec2 at) {
    _runtime.GetInput().PointerUp(0, at);
    _runtime.AdvanceFrames(1);
}

// The release reuses the point found before the press, and the node is not touched again, because
// the frame run by the press may move or remove it.
void ScriptDriver::Click(Engine::Node& node) {
    const Engine::Vec2 centre = CheckClickable(node);
    PointerDown(centre);
    PointerUp(centre);
}

// The node itself must be the text; its children are not searched.
std::string ScriptDriver::TextOf(const Engine::Node& node) {
    const auto* text = dynamic_cast<const Engine::Text*>(&node);
    if (text == nullptr) {
        throw Failure(node.Path() + " is not a text");
    }
    return text->PlainText();
}

// Prints depth first, two spaces per level, starting with the children: the node passed in is not
// listed. Branches below an inactive node are printed too.
void ScriptDriver::PrintTree(const Engine::Node& node, int depth) {
    for (const auto& child : node.Children()) {
        _out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << child->Name()
             << (child->ActiveSelf() ? "" : " (inactive)") << '\n';
        PrintTree(*child, depth + 1);
    }
}

// The choice between the two register calls decides what a recording holds, so a new command that
// drives the game through input or frames belongs with the input commands. The handlers capture
// this driver's address, so those in a copied driver would still act on the original.
void ScriptDriver::RegisterBuiltins() {
    RegisterInputCommand("wait", [this](const Command& c) {
        Need(c, 1, "wait SECONDS");
        Advance(_runtime, ReadSeconds(c.args[0]));
        return std::string{};
    });
    RegisterInputCommand("wait-until", [this](const Command& c) {
        Need(c, 2, "wait-until PATH SECONDS");
        return WaitUntilShown(c.args[0], ReadSeconds(c.args[1]));
    });
    RegisterInputCommand("frames", [this](const Command& c) {
        Need(c, 1, "frames N");
        int frames = 0;
        const char* end = c.args[0].data() + c.args[0].size();
        const auto [ptr, ec] = std::from_chars(c.args[0].data(), end, frames);
        // Unlike ReadCount, this has no cap below the range of int.
        if (ec != std::errc() || ptr != end || frames < 0) {
            throw Failure("expected a whole number of frames of 0 or more, not \"" + c.args[0] + "\"");
        }
        AdvanceFrames(_runtime, frames);
        return std::string{};
    });
    RegisterInputCommand("click", [this](const Command& c) {
        Need(c, 1, "click PATH");
        Click(Resolve(c.args[0]));
        return std::string{};
    });
    RegisterInputCommand("press", [this](const Command& c) {
        Need(c, 1, "press PATH");
        PointerDown(CheckClickable(Resolve(c.args[0])));
        return std::string{};
    });
    // Skips the checks of a press, because the node may have become covered or disabled since. The
    // path is resolved and laid out afresh, so the release lands where the node is now.
    RegisterInputCommand("release", [this](const Command& c) {
        Need(c, 1, "release PATH");
        Engine::Node& node = Resolve(c.args[0]);
        _runtime.LayoutTree();
        PointerUp(node.WorldRect().Center());
        return std::string{};
    });
    RegisterCommand("text", [this](const Command& c) {
        Need(c, 1, "text PATH");
        return TextOf(Resolve(c.args[0]));
    });
    RegisterCommand("expect-text", [this](const Command& c) {
        Need(c, 2, "expect-text PATH TEXT");
        const std::string actual = TextOf(Resolve(c.args[0]));
        // Spaces inside the expected text count, but those at its ends are trimmed away, so a
        // shown text that begins or ends with a blank does not match.
        const std::string expected = c.RestAfter(1);
        if (actual != expected) {
            throw Failure(c.args[0] + " shows \"" + actual + "\", expected \"" + expected + "\"");
        }
        return std::string{};
    });
    RegisterCommand("expect-visible", [this](const Command& c) {
        Need(c, 1, "expect-visible PATH");
        if (!IsVisible(Resolve(c.args[0]))) {
            throw Failure(c.args[0] + " is hidden");
        }
        return std::string{};
    });
    // Resolve throws for a missing node, so this passes only for a node that exists and is hidden.
    RegisterCommand("expect-hidden", [this](const Command& c) {
        Need(c, 1, "expect-hidden PATH");
        if (IsVisible(Resolve(c.args[0]))) {
            throw Failure(c.args[0] + " is visible");
        }
        return std::string{};
    });
    RegisterCommand("screenshot", [this](const Command& c) {
        Need(c, 1, "screenshot FILE");
        if (_device == nullptr) {
            throw Failure("no render device to take a screenshot with");
        }
        // Takes the rest of the line instead of the first word, so a file name may contain spaces.
        const std::string file = c.RestAfter(0);
        if (!TakeScreenshot(_runtime, *_device, file)) {
            throw Failure("cannot write " + file);
        }
        return std::string{};
    });
    RegisterCommand("tree", [this](const Command& c) {
        const Engine::Node& node = c.args.empty() ? _runtime.Root() : Resolve(c.args[0]);
        PrintTree(node, 0);
        return std::string{};
    });
    RegisterInputCommand("quit", [this](const Command&) {
        // The flag ends Run in a replay as well, where the application's own quit request is not
        // looked at.
        _quit = true;
        Engine::Application::Quit();
        return std::string{};
    });
}

} // namespace Brannok
