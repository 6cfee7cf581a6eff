/*
 * Keeps the quit state in function-local statics and starts the browser as a separate process.
 * Quit only sets the atomic flag that QuitRequested reads; FinishQuit later runs the handlers,
 * once per run, and ResetQuit rearms both. OpenUrl checks the address prefix, spawns xdg-open and
 * leaves a detached thread to reap it.
 */
#include "platform/engine/Application.h"

#include <atomic>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "platform/engine/Log.h"

extern char** environ;

namespace Engine {
namespace {

std::atomic<bool>& QuitFlag() {
    static std::atomic<bool> flag{false};
    static_assert(std::atomic<bool>::is_always_lock_free, "Quit() must be safe in a signal handler");
    return flag;
}

// A plain bool is enough because Quit, the part a signal handler may call, does not touch it.
bool& QuitFinished() {
    static bool finished = false;
    return finished;
}

Event<>& QuitHandlers() {
    static Event<> handlers;
    return handlers;
}

bool IsWebUrl(const std::string& url) {
    return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

} // namespace

std::string Application::Version() {
    return BRANNOK_VERSION;
}

void Application::Quit() {
    QuitFlag() = true;
}

bool Application::QuitRequested() {
    return QuitFlag();
}

void Application::ResetQuit() {
    QuitFlag() = false;
    QuitFinished() = false;
}

Subscription Application::OnQuit(std::function<void()> handler) {
    return QuitHandlers().Subscribe(std::move(handler));
}

void Application::FinishQuit() {
    Quit();
    if (QuitFinished()) {
        return;
    }
    // Set before the handlers run, so a FinishQuit call from inside a handler returns early.
    QuitFinished() = true;
    QuitHandlers().Raise();
}

bool Application::OpenUrl(const std::string& url) {
    if (!IsWebUrl(url)) {
        Log::Warning("not opening \"" + url + "\": only http and https addresses are opened");
        return false;
    }
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("cannot open " + url + ": xdg-open is not available");
        return false;
    }
    // The opener is reaped in the background so the frame loop never waits for the browser.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    Log::Info("opening " + url);
    return true;
}

} // namespace Engine
