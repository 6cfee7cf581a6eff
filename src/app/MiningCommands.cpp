#include "app/MiningCommands.h"

#include <charconv>
#include <string>

#include "app/ScriptDriver.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"

namespace Brannok {

namespace {

// The pointer id a held press uses (the mouse).
constexpr int POINTER = 0;

// The finger of the i-th scripted tap.
int Finger(int i) {
    return 1 + i % 2;
}

Engine::Vec2 TapPoint(Engine::Runtime& runtime) {
    Engine::Node* screen = runtime.Root().FindDeep("CaveScreen");
    Engine::Node* area = screen != nullptr ? screen->Find("BlockImage") : nullptr;
    if (area == nullptr || !area->ActiveInHierarchy()) {
        throw ScriptDriver::Failure("the cave screen is not shown");
    }
    // Like a player's finger, the tap lands on whatever is on top there (a tutorial's overlay takes it).
    runtime.LayoutTree();
    return area->WorldPivot();
}

// A tap is pressed for one frame and released for one: no finger taps faster.
constexpr double MAX_TAPS_PER_SECOND = 1.0 / (2.0 * Engine::Runtime::MANUAL_FRAME);

// A tap rate the frames can honour, for the count of taps within the longest a command runs.
double ReadRate(const std::string& text, int count) {
    double rate = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rate);
    if (error != std::errc() || end != text.data() + text.size() || !(rate > 0) ||
        rate > MAX_TAPS_PER_SECOND + 1e-9) {
        throw ScriptDriver::Failure("expected taps per second above 0 and at most 30 (a tap takes two frames), "
                                    "not \"" + text + "\"");
    }
    if (count / rate > ScriptDriver::MAX_SECONDS) {
        throw ScriptDriver::Failure(std::to_string(count) + " taps at " + text +
                                    " a second take longer than any command may run");
    }
    return rate;
}

// Taps like a player's steady finger: each tap is pressed for one frame, then the finger rests until
// the next one is due. Stops after the frame a quit came in; the taps made.
int TapAtRate(Engine::Runtime& runtime, int count, double perSecond) {
    Engine::Input& input = runtime.GetInput();
    const double interval = 1.0 / perSecond;
    const double start = runtime.Time();
    for (int i = 0; i < count; ++i) {
        if (Engine::Application::QuitRequested()) {
            return i;
        }
        const Engine::Vec2 point = TapPoint(runtime);
        input.PointerDown(Finger(0), point);
        runtime.AdvanceFrames(1);
        input.PointerUp(Finger(0), point);
        runtime.AdvanceFrames(1);
        const double next = start + interval * (i + 1);
        if (next > runtime.Time() && !ScriptDriver::Advance(runtime, next - runtime.Time())) {
            return i + 1;
        }
    }
    return count;
}

// Taps on every frame, two fingers taking turns: each frame lifts the previous finger and presses the
// other, so N taps take N + 1 frames and never count more than two touches. Stops after the frame a quit
// came in; the taps made.
int TapEveryFrame(Engine::Runtime& runtime, int count) {
    Engine::Input& input = runtime.GetInput();
    int taps = 0;
    for (; taps < count && !Engine::Application::QuitRequested(); ++taps) {
        const Engine::Vec2 point = TapPoint(runtime);
        if (taps > 0) {
            input.PointerUp(Finger(taps - 1), point);
        }
        input.PointerDown(Finger(taps), point);
        runtime.AdvanceFrames(1);
    }
    if (taps > 0) {
        input.PointerUp(Finger(taps - 1), TapPoint(runtime));
        runtime.AdvanceFrames(1);
    }
    return taps;
}

// A player's steady six taps a second, until what they wait for shows (a tutorial's bubble, a button).
constexpr double TAPS_PER_SECOND_UNTIL = 6.0;

std::string Taps(int count) {
    return std::to_string(count) + " taps";
}

} // namespace

void MiningCommands::Register(ScriptDriver& driver) {
    driver.RegisterInputCommand("tap-until", [&driver](const ScriptDriver::Command& command) {
        ScriptDriver::Need(command, 2, "tap-until PATH MAX_TAPS");
        const int limit = ScriptDriver::ReadCount(command.args[1], "taps");
        Engine::Runtime& runtime = driver.GetRuntime();
        for (int taps = 0; taps < limit; ++taps) {
            if (driver.IsShown(command.args[0]) || Engine::Application::QuitRequested()) {
                return Taps(taps);
            }
            TapAtRate(runtime, 1, TAPS_PER_SECOND_UNTIL);
        }
        if (driver.IsShown(command.args[0])) {
            return Taps(limit);
        }
        throw ScriptDriver::Failure(command.args[0] + " did not show within " + command.args[1] + " taps");
    });
    driver.RegisterInputCommand("tap-block", [&driver](const ScriptDriver::Command& command) {
        const int count = command.args.empty() ? 1 : ScriptDriver::ReadCount(command.args[0], "taps");
        Engine::Runtime& runtime = driver.GetRuntime();
        if (command.args.size() > 1) {
            return Taps(TapAtRate(runtime, count, ReadRate(command.args[1], count)));
        }
        return Taps(TapEveryFrame(runtime, count));
    });
    driver.RegisterInputCommand("hold-block", [&driver](const ScriptDriver::Command& command) {
        ScriptDriver::Need(command, 1, "hold-block SECONDS");
        const double seconds = ScriptDriver::ReadSeconds(command.args[0]);
        Engine::Runtime& runtime = driver.GetRuntime();
        const Engine::Vec2 point = TapPoint(runtime);
        runtime.GetInput().PointerDown(POINTER, point);
        ScriptDriver::Advance(runtime, seconds);
        runtime.GetInput().PointerUp(POINTER, point);
        runtime.AdvanceFrames(1);
        return std::string();
    });
}

} // namespace Brannok
