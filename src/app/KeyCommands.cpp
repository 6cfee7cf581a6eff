/*
 * Feeds keyboard events to the input bridge and inspects where the focus ends up. Key names are
 * resolved first, then each press or release goes through the bridge and gets a frame of its own.
 * The repeating command checks the node tree between presses and paces itself by the runtime's
 * clock, not by real time. The two focus commands send no input and only read the runtime's focus.
 */
#include "app/KeyCommands.h"

#include <charconv>
#include <string>

#include <SDL.h>

#include "app/ScriptDriver.h"
#include "app/SdlInputBridge.h"
#include "platform/engine/Focus.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"

namespace Brannok {

namespace {

constexpr const char* SHIFT = "Shift+";
// A player's steady six presses a second, until what they wait for shows.
constexpr double PRESSES_PER_SECOND_UNTIL = 6.0;

// A key and whether Shift is held with it.
struct NamedKey {
    SDL_Keycode code = SDLK_UNKNOWN;
    bool shift = false;
};

// Splits off an optional Shift prefix and lets SDL resolve the rest: "Shift+Tab" becomes Tab with
// the shift flag set. The failure message quotes the full name as the script wrote it.
NamedKey KeyFromName(const std::string& name) {
    NamedKey key;
    std::string rest = name;
    // The size test leaves a bare "Shift+" whole instead of looking up an empty name. The prefix
    // is case-sensitive.
    if (rest.starts_with(SHIFT) && rest.size() > std::char_traits<char>::length(SHIFT)) {
        key.shift = true;
        rest = rest.substr(std::char_traits<char>::length(SHIFT));
    }
    key.code = SDL_GetKeyFromName(rest.c_str());
    if (key.code == SDLK_UNKNOWN) {
        throw ScriptDriver::Failure("unknown key \"" + name +
                                    "\" (SDL key names: Escape, Space, 1, F11, Tab, Shift+Tab ...)");
    }
    return key;
}

SDL_Event KeyEvent(const NamedKey& key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key.code;
    // SDL looks the scancode up from the key code in the current layout, so both fields describe
    // the same key.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key.code);
    // Shift travels only as a modifier flag on the key's own event; no separate press of the Shift
    // key is sent.
    event.key.keysym.mod = key.shift ? KMOD_LSHIFT : KMOD_NONE;
    return event;
}

// The path of a node below the root, "-" for none.
std::string PathBelowRoot(const Engine::Node* node, Engine::Runtime& runtime) {
    if (node == nullptr) {
        return "-";
    }
    const std::string path = node->Path();
    // The slash makes the match end at a whole name: with a root named "Root", "Root/A/B" gives
    // "A/B", while the root itself has no slash after it and keeps its full path.
    const std::string root = runtime.Root().Name() + "/";
    return path.starts_with(root) ? path.substr(root.size()) : path;
}

// A node that does not exist yet counts as not shown instead of failing, so a script can wait for
// something created later. A node that is active but fully transparent, itself or through its
// parents, does not count either.
bool Shown(Engine::Runtime& runtime, const std::string& path) {
    const Engine::Node* node = runtime.Root().Find(path);
    return node != nullptr && node->ActiveInHierarchy() && node->EffectiveAlpha() > 0.0f;
}

// Refuses empty text, trailing characters, numbers too large for an int and negative counts. Zero
// is allowed and turns key-until into a plain check.
int ParsePresses(const std::string& text) {
    int presses = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), presses);
    if (ec != std::errc() || end != text.data() + text.size() || presses < 0) {
        throw ScriptDriver::Failure("bad press count \"" + text + "\"");
    }
    return presses;
}

} // namespace

void KeyCommands::Register(ScriptDriver& driver, SdlInputBridge& bridge) {
    driver.RegisterInputCommand("key", [&driver, &bridge](const ScriptDriver::Command& command) {
        ScriptDriver::Need(command, 1, "key NAME [down|up]");
        const NamedKey key = KeyFromName(command.args[0]);
        const std::string how = command.args.size() > 1 ? command.args[1] : "";
        if (!how.empty() && how != "down" && how != "up") {
            throw ScriptDriver::Failure("expected down or up after the key, not \"" + how + "\"");
        }
        Engine::Runtime& runtime = driver.GetRuntime();
        if (how != "up") {
            bridge.Handle(KeyEvent(key, true));
            runtime.AdvanceFrames(1);
        }
        if (how != "down") {
            bridge.Handle(KeyEvent(key, false));
            runtime.AdvanceFrames(1);
        }
        return std::string{};
    });
    driver.RegisterInputCommand("key-until", [&driver, &bridge](const ScriptDriver::Command& command) {
        ScriptDriver::Need(command, 3, "key-until NAME PATH MAX_PRESSES");
        const NamedKey key = KeyFromName(command.args[0]);
        const std::string& path = command.args[1];
        const int limit = ParsePresses(command.args[2]);
        Engine::Runtime& runtime = driver.GetRuntime();
        const double start = runtime.Time();
        for (int presses = 0; presses < limit; ++presses) {
            // Checked before each press, so a node that already shows costs no press and the
            // command reports "0 presses".
            if (Shown(runtime, path)) {
                return std::to_string(presses) + " presses";
            }
            bridge.Handle(KeyEvent(key, true));
            runtime.AdvanceFrames(1);
            bridge.Handle(KeyEvent(key, false));
            runtime.AdvanceFrames(1);
            // Due times are counted from the start, not from the previous press, so small delays
            // do not add up: after the sixth press (presses is 5) the loop waits until start + 1
            // second. If the two frames have already passed the due time, the next press follows
            // at once.
            const double next = start + (presses + 1) / PRESSES_PER_SECOND_UNTIL;
            if (next > runtime.Time()) {
                runtime.Advance(next - runtime.Time());
            }
        }
        // The loop looks only before a press, so the effect of the last one is checked here. With
        // a limit of 0 this is the only check.
        if (Shown(runtime, path)) {
            return std::to_string(limit) + " presses";
        }
        throw ScriptDriver::Failure(path + " did not show within " + command.args[2] + " presses");
    });
    driver.RegisterCommand("focus", [&driver](const ScriptDriver::Command&) {
        Engine::Runtime& runtime = driver.GetRuntime();
        return PathBelowRoot(runtime.GetFocus().Focused(), runtime);
    });
    driver.RegisterCommand("expect-focus", [&driver](const ScriptDriver::Command& command) {
        ScriptDriver::Need(command, 1, "expect-focus PATH");
        Engine::Runtime& runtime = driver.GetRuntime();
        const Engine::Focus& focus = runtime.GetFocus();
        const Engine::Node& expected = driver.Resolve(command.args[0]);
        // Nodes are compared by address, so another node of the same name does not pass. The right
        // node with its ring hidden fails as well, and the message then adds "(not shown)".
        if (focus.Focused() != &expected || !focus.Shown()) {
            throw ScriptDriver::Failure("the focus is on " + PathBelowRoot(focus.Focused(), runtime) +
                                        (focus.Shown() ? "" : " (not shown)") + ", expected " +
                                        command.args[0]);
        }
        return std::string{};
    });
}

} // namespace Brannok
