/*
 * Serves clipboard, vibration and link requests through SDL and the desktop. Clipboard calls use
 * SDL only while its video subsystem runs; vibration tries a controller and then the shake event;
 * links pass the address check before the launcher runs. The default launcher looks xdg-open up
 * first and then forks twice to detach it.
 */
#include "platform/device/DeviceServices.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/Log.h"
#include "platform/net/WebUrl.h"

namespace Device {
namespace {

// Opens nothing itself: SDL_GameControllerFromInstanceID finds just the controllers already
// opened, so an attached but unopened one is skipped.
SDL_GameController* FirstOpenController() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
        return nullptr;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i)) {
            if (auto* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i))) {
                return controller;
            }
        }
    }
    return nullptr;
}

// Finds a program on PATH before forking, since the child may only make async-signal-safe calls.
std::string FindOnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!dirs.empty()) {
        const std::size_t colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
        // An empty entry stands for the current directory: "/a::/b" tries /a, then ".", then /b.
        const std::filesystem::path candidate = std::filesystem::path(dir.empty() ? "." : dir) / program;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate.string();
        }
    }
    return {};
}

} // namespace

DeviceServices::DeviceServices() : DeviceServices(&DeviceServices::LaunchWithXdgOpen) {}

DeviceServices::DeviceServices(UrlLauncher launcher) : _launcher(std::move(launcher)) {}

std::string DeviceServices::ClipboardText() const {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return _clipboard;
    }
    // SDL allocates this string, so it is copied and then released with SDL_free.
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

void DeviceServices::SetClipboardText(const std::string& text) {
    // Stored even while video runs, so a read after SDL video shuts down still gives the last text
    // set here.
    _clipboard = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) != 0) {
        Engine::Log::Warning(std::string("DeviceServices: clipboard not set: ") + SDL_GetError());
    }
}

void DeviceServices::Vibrate(int milliseconds) {
    // This also keeps a negative value from turning into a huge Uint32 duration below.
    if (milliseconds <= 0) {
        return;
    }
    SDL_GameController* controller = FirstOpenController();
    // Both motors run at full strength; a nonzero result, as from a controller without rumble,
    // falls through to the shake.
    if (controller &&
        SDL_GameControllerRumble(controller, 0xFFFF, 0xFFFF, static_cast<Uint32>(milliseconds)) == 0) {
        return;
    }
    onCanvasShake.Raise(milliseconds);
}

bool DeviceServices::OpenUrl(const std::string& url) {
    if (!Net::WebUrl::IsHttp(url)) {
        Engine::Log::Warning("DeviceServices: refused to open a non-web address: " + url);
        return false;
    }
    return _launcher && _launcher(url);
}

bool DeviceServices::LaunchWithXdgOpen(const std::string& url) {
    const std::string program = FindOnPath("xdg-open");
    if (program.empty()) {
        Engine::Log::Warning("DeviceServices: xdg-open not found; cannot open " + url);
        return false;
    }
    char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    const pid_t child = ::fork();
    if (child < 0) {
        Engine::Log::Warning("DeviceServices: cannot start xdg-open for " + url);
        return false;
    }
    if (child == 0) {
        // The grandchild runs xdg-open and is adopted by init, so no zombie waits on the game.
        if (::fork() == 0) {
            ::execv(program.c_str(), argv);
            ::_exit(127);
        }
        ::_exit(0);
    }
    // Only the middle child is waited for; it exits right after its own fork, so the wait is
    // short.
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace Device
