/*
 * Adds the script commands that feed pointers, keys, the wheel and timed frames to a running game.
 * The handlers turn words into numbers strictly and throw ScriptDriver::Failure for a malformed
 * one before they feed input or run a frame, so a refused line has no effect on the game. Presses
 * and releases can also name the node they should reach, which shows where a replay leaves the
 * recorded session. All are registered as input commands, so the driver keeps their lines out of a
 * recording.
 */
#include "app/ReplayCommands.h"

#include <charconv>
#include <cmath>
#include <string>

#include "app/RecordedInput.h"
#include "app/ScriptDriver.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"

namespace Brannok {

namespace {

using Command = ScriptDriver::Command;

// The longest frame a step may run: a window's frames are cut at a quarter of a second.
constexpr float MAX_STEP_SECONDS = 1.0f;

// The whole word must be the number: from_chars stops at the first character it cannot use, so
// "12x" ends before end and is refused, as are a leading space or plus sign and a value out of T's
// range.
template <typename T> T Read(const std::string& text, const char* what) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, code] = std::from_chars(text.data(), end, value);
    if (code != std::errc() || ptr != end || text.empty()) {
        throw ScriptDriver::Failure(std::string("expected ") + what + ", not \"" + text + "\"");
    }
    return value;
}

// from_chars reads "inf" and "nan" as floats, so a successful Read can still give a value that is
// no point.
float ReadCoordinate(const std::string& text) {
    const float value = Read<float>(text, "a canvas coordinate");
    if (!std::isfinite(value)) {
        throw ScriptDriver::Failure("expected a canvas coordinate, not \"" + text + "\"");
    }
    return value;
}

int ReadPointer(const std::string& text) {
    const int id = Read<int>(text, "a pointer id of 0 or more");
    if (id < 0) {
        throw ScriptDriver::Failure("expected a pointer id of 0 or more, not \"" + text + "\"");
    }
    return id;
}

Engine::Key ReadKey(const std::string& name) {
    const auto key = RecordedInput::KeyFromName(name);
    if (!key) {
        throw ScriptDriver::Failure("the game has no key \"" + name +
                                    "\" (Escape, Space, Return, Backspace, 0-9, Left, Right, Up, Down)");
    }
    return *key;
}

// The point of a pointer command, checked against the node it names when it names one.
Engine::Vec2 PointerPoint(Engine::Runtime& runtime, const Command& c, const char* usage) {
    ScriptDriver::Need(c, 3, usage);
    const Engine::Vec2 at{ReadCoordinate(c.args[1]), ReadCoordinate(c.args[2])};
    // The path is taken with RestAfter, so node names may contain spaces. The hit test runs on the
    // tree as it stands now, before the press or release is fed, so a mismatch ends the command
    // with the input untouched.
    if (c.args.size() > 3) {
        const std::string expected = c.RestAfter(3);
        const std::string reached = RecordedInput::HitPath(runtime, at);
        if (reached != expected) {
            throw ScriptDriver::Failure("the replay has parted from the recording: a pointer at " +
                                        c.args[1] + " " + c.args[2] + " reaches " + reached +
                                        ", in the recorded session " + expected);
        }
    }
    return at;
}

// The lambdas outlive this function, but they capture the runtime and the input that the local
// references name, not the references. The runtime must therefore live as long as the driver can
// run them.
void RegisterPointers(ScriptDriver& driver) {
    Engine::Runtime& runtime = driver.GetRuntime();
    Engine::Input& input = runtime.GetInput();
    driver.RegisterInputCommand("pointer-down", [&runtime, &input](const Command& c) {
        const Engine::Vec2 at = PointerPoint(runtime, c, "pointer-down ID X Y [PATH]");
        input.PointerDown(ReadPointer(c.args[0]), at);
        return std::string{};
    });
    driver.RegisterInputCommand("pointer-up", [&runtime, &input](const Command& c) {
        const Engine::Vec2 at = PointerPoint(runtime, c, "pointer-up ID X Y [PATH]");
        input.PointerUp(ReadPointer(c.args[0]), at);
        return std::string{};
    });
    driver.RegisterInputCommand("pointer-move", [&input](const Command& c) {
        ScriptDriver::Need(c, 3, "pointer-move ID X Y");
        input.PointerMove(ReadPointer(c.args[0]), {ReadCoordinate(c.args[1]), ReadCoordinate(c.args[2])});
        return std::string{};
    });
    driver.RegisterInputCommand("pointer-cancel", [&input](const Command& c) {
        ScriptDriver::Need(c, 1, "pointer-cancel ID");
        input.PointerCancel(ReadPointer(c.args[0]));
        return std::string{};
    });
}

void RegisterKeysAndWheel(ScriptDriver& driver) {
    Engine::Input& input = driver.GetRuntime().GetInput();
    driver.RegisterInputCommand("key-down", [&input](const Command& c) {
        ScriptDriver::Need(c, 1, "key-down NAME");
        input.KeyDown(ReadKey(c.args[0]));
        return std::string{};
    });
    driver.RegisterInputCommand("key-up", [&input](const Command& c) {
        ScriptDriver::Need(c, 1, "key-up NAME");
        input.KeyUp(ReadKey(c.args[0]));
        return std::string{};
    });
    driver.RegisterInputCommand("wheel", [&input](const Command& c) {
        ScriptDriver::Need(c, 1, "wheel AMOUNT");
        const float amount = Read<float>(c.args[0], "a wheel amount");
        if (!std::isfinite(amount)) {
            throw ScriptDriver::Failure("expected a wheel amount, not \"" + c.args[0] + "\"");
        }
        input.WheelScrolled(amount);
        return std::string{};
    });
}

// With replaying set the handler accepts the line without looking at its arguments; otherwise it
// fails, which ends the run at the first header line.
void RegisterHeader(ScriptDriver& driver, bool replaying) {
    const auto header = [replaying](const Command&) {
        if (!replaying) {
            throw ScriptDriver::Failure(
                "a recording replays from its file (--script FILE), its header first");
        }
        return std::string{};
    };
    for (const char* name : {"recording", "recording-save", "recording-time"}) {
        driver.RegisterInputCommand(name, header);
    }
}

} // namespace

void ReplayCommands::Register(ScriptDriver& driver, bool replaying) {
    driver.RegisterInputCommand("step", [&driver](const Command& c) {
        ScriptDriver::Need(c, 1, "step SECONDS");
        const float seconds = Read<float>(c.args[0], "a frame's seconds from 0 to 1");
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // too: "0" and "0.25" run a frame, "1.5" fails.
        if (!(seconds >= 0 && seconds <= MAX_STEP_SECONDS)) {
            throw ScriptDriver::Failure("expected a frame's seconds from 0 to 1, not \"" + c.args[0] + "\"");
        }
        driver.GetRuntime().Frame(seconds);
        return std::string{};
    });
    RegisterPointers(driver);
    RegisterKeysAndWheel(driver);
    RegisterHeader(driver, replaying);
}

} // namespace Brannok
