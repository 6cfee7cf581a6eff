#include "app/MiningCommands.h"

#include <charconv>
#include <string>

#include "app/ScriptDriver.h"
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

template <typename T> T Parse(const std::string& text, const char* what) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < T{}) {
        throw ScriptDriver::Failure(std::string("bad ") + what + " \"" + text + "\"");
    }
    return value;
}

// Taps like a player's steady finger: each tap is pressed for one frame, then the finger rests until
// the next one is due.
void TapAtRate(Engine::Runtime& runtime, int count, double perSecond) {
    if (perSecond <= 0) {
        throw ScriptDriver::Failure("taps per second must be above 0");
    }
    Engine::Input& input = runtime.GetInput();
    const double interval = 1.0 / perSecond;
    const double start = runtime.Time();
    for (int i = 0; i < count; ++i) {
        const Engine::Vec2 point = TapPoint(runtime);
        input.PointerDown(Finger(0), point);
        runtime.AdvanceFrames(1);
        input.PointerUp(Finger(0), point);
        runtime.AdvanceFrames(1);
        const double next = start + interval * (i + 1);
        if (next > runtime.Time()) {
            runtime.Advance(next - runtime.Time());
        }
    }
}

// True when the node at the path exists and is shown.
bool Shown(Engine::Runtime& runtime, const std::string& path) {
    const Engine::Node* node = runtime.Root().Find(path);
    return node != nullptr && node->ActiveInHierarchy() && node->EffectiveAlpha() > 0.0f;
}

// A player's steady six taps a second, until what they wait for shows (a tutorial's bubble, a button).
constexpr double TAPS_PER_SECOND_UNTIL = 6.0;

} // namespace

void MiningCommands::Register(ScriptDriver& driver) {
    driver.RegisterInputCommand("tap-until", [&driver](const ScriptDriver::Command& command) {
        ScriptDriver::Need(command, 2, "tap-until PATH MAX_TAPS");
        const int limit = Parse<int>(command.args[1], "tap count");
        Engine::Runtime& runtime = driver.GetRuntime();
        for (int taps = 0; taps < limit; ++taps) {
            if (Shown(runtime, command.args[0])) {
                return std::to_string(taps) + " taps";
            }
            TapAtRate(runtime, 1, TAPS_PER_SECOND_UNTIL);
        }
        if (Shown(runtime, command.args[0])) {
            return std::to_string(limit) + " taps";
        }
        throw ScriptDriver::Failure(command.args[0] + " did not show within " + command.args[1] + " taps");
    });
    driver.RegisterInputCommand("tap-block", [&driver](const ScriptDriver::Command& command) {
        const int count = command.args.empty() ? 1 : Parse<int>(command.args[0], "tap count");
        Engine::Runtime& runtime = driver.GetRuntime();
        if (command.args.size() > 1) {
            TapAtRate(runtime, count, Parse<double>(command.args[1], "taps per second"));
            return std::to_string(count) + " taps";
        }
        // Two fingers take turns: each frame lifts the previous finger and presses the other, so N taps
        // take N + 1 frames and never count more than two touches.
        Engine::Input& input = runtime.GetInput();
        for (int i = 0; i < count; ++i) {
            const Engine::Vec2 point = TapPoint(runtime);
            if (i > 0) {
                input.PointerUp(Finger(i - 1), point);
            }
            input.PointerDown(Finger(i), point);
            runtime.AdvanceFrames(1);
        }
        if (count > 0) {
            input.PointerUp(Finger(count - 1), TapPoint(runtime));
            runtime.AdvanceFrames(1);
        }
        return std::to_string(count) + " taps";
    });
    driver.RegisterInputCommand("hold-block", [&driver](const ScriptDriver::Command& command) {
        ScriptDriver::Need(command, 1, "hold-block SECONDS");
        const double seconds = Parse<double>(command.args[0], "seconds");
        Engine::Runtime& runtime = driver.GetRuntime();
        const Engine::Vec2 point = TapPoint(runtime);
        runtime.GetInput().PointerDown(POINTER, point);
        runtime.Advance(seconds);
        runtime.GetInput().PointerUp(POINTER, point);
        runtime.AdvanceFrames(1);
        return std::string();
    });
}

} // namespace Brannok
