/*
 * Turns script commands into SDL controller events and passes them to the input bridge, advancing
 * the runtime one frame after each so the game reacts before the next one. Names are resolved by
 * SDL's own lookup functions. A trigger is an axis to SDL, so the button command sends it as axis
 * motion to full travel or back to zero. Bad names and values end in a script failure before any
 * event is sent.
 */
#include "app/GamepadCommands.h"

#include <charconv>
#include <cmath>
#include <string>

#include <SDL.h>

#include "app/ScriptDriver.h"
#include "app/SdlInputBridge.h"
#include "platform/engine/Runtime.h"

namespace Brannok {

namespace {

// Scale from a travel of -1 to 1 to SDL's signed 16-bit axis values. Full travel gives 32767 or
// -32767, so the cast to Sint16 cannot overflow for values in that range.
constexpr float FULL_TRAVEL = 32767.0f;

SDL_Event ButtonEvent(SDL_GameControllerButton button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.button = static_cast<Uint8>(button);
    event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

SDL_Event AxisEvent(SDL_GameControllerAxis axis, float value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = static_cast<Uint8>(axis);
    // Rounded to the nearest step rather than cut off: 0.5 becomes 16383.5 and is sent as 16384.
    // The caller keeps the value within -1 to 1.
    event.caxis.value = static_cast<Sint16>(std::lround(value * FULL_TRAVEL));
    return event;
}

bool IsTrigger(SDL_GameControllerAxis axis) {
    return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
}

// The event of a button or trigger going down or up.
SDL_Event PadEvent(const std::string& name, bool down) {
    // An unknown name gives the invalid axis, which is no trigger, so it falls through to the
    // button lookup. A stick axis such as leftx takes the same way and fails there, since it has
    // no pressed state.
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
    if (IsTrigger(axis)) {
        return AxisEvent(axis, down ? 1.0f : 0.0f);
    }
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID) {
        throw ScriptDriver::Failure("unknown gamepad button \"" + name +
                                    "\" (SDL's names: a, b, back, dpup, leftshoulder, lefttrigger ...)");
    }
    return ButtonEvent(button, down);
}

} // namespace

void GamepadCommands::Register(ScriptDriver& driver, SdlInputBridge& bridge) {
    driver.RegisterInputCommand("pad", [&driver, &bridge](const ScriptDriver::Command& command) {
        ScriptDriver::Need(command, 1, "pad NAME [down|up]");
        const std::string how = command.args.size() > 1 ? command.args[1] : "";
        if (!how.empty() && how != "down" && how != "up") {
            throw ScriptDriver::Failure("expected down or up after the button, not \"" + how + "\"");
        }
        // Built even when only a release is asked for, so a wrong name fails here in each mode.
        const SDL_Event press = PadEvent(command.args[0], true);
        Engine::Runtime& runtime = driver.GetRuntime();
        // With no second word both blocks run, giving a press, a frame, a release and a frame.
        // With "down" the button stays held until a later "up".
        if (how != "up") {
            bridge.Handle(press);
            runtime.AdvanceFrames(1);
        }
        if (how != "down") {
            bridge.Handle(PadEvent(command.args[0], false));
            runtime.AdvanceFrames(1);
        }
        return std::string{};
    });
    driver.RegisterInputCommand("pad-axis", [&driver, &bridge](const ScriptDriver::Command& command) {
        ScriptDriver::Need(command, 2, "pad-axis NAME VALUE");
        const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(command.args[0].c_str());
        if (axis == SDL_CONTROLLER_AXIS_INVALID) {
            throw ScriptDriver::Failure("unknown gamepad axis \"" + command.args[0] +
                                        "\" (SDL's names: leftx, lefty, lefttrigger ...)");
        }
        const std::string& text = command.args[1];
        float value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be a number, so "0.5x" is refused because parsing stops at the x.
        // The range test is written as a negation so that "nan", which from_chars accepts, fails
        // too.
        if (ec != std::errc() || end != text.data() + text.size() || !(value >= -1 && value <= 1)) {
            throw ScriptDriver::Failure("an axis moves from -1 to 1, not \"" + text + "\"");
        }
        bridge.Handle(AxisEvent(axis, value));
        driver.GetRuntime().AdvanceFrames(1);
        return std::string{};
    });
}

} // namespace Brannok
