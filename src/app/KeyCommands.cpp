/*
 * Registers one script command that feeds made-up SDL keyboard events into the input bridge. The
 * key name and the optional direction are both checked before the first event goes out, so a bad
 * line presses nothing.
 */
#include "app/KeyCommands.h"

#include <string>

#include <SDL.h>

#include "app/ScriptDriver.h"
#include "app/SdlInputBridge.h"
#include "platform/engine/Runtime.h"

namespace Brannok {

namespace {

// The type and the state field both carry the direction and must agree. The scancode is looked up
// from the keycode, so both describe the same key.
SDL_Event KeyEvent(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    return event;
}

} // namespace

void KeyCommands::Register(ScriptDriver& driver, SdlInputBridge& bridge) {
    driver.RegisterInputCommand("key", [&driver, &bridge](const ScriptDriver::Command& command) {
        ScriptDriver::Need(command, 1, "key NAME [down|up]");
        const SDL_Keycode key = SDL_GetKeyFromName(command.args[0].c_str());
        if (key == SDLK_UNKNOWN) {
            throw ScriptDriver::Failure("unknown key \"" + command.args[0] +
                                        "\" (SDL key names: Escape, Space, 1, F11 ...)");
        }
        const std::string how = command.args.size() > 1 ? command.args[1] : "";
        if (!how.empty() && how != "down" && how != "up") {
            throw ScriptDriver::Failure("expected down or up after the key, not \"" + how + "\"");
        }
        Engine::Runtime& runtime = driver.GetRuntime();
        // Without a direction, how is empty and both blocks run: press, frame, release, frame.
        // With "down" the release is skipped, so the key stays held until a later "key NAME up".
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
}

} // namespace Brannok
