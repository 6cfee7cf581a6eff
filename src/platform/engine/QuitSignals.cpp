/*
 * Swaps the process's SIGINT and SIGTERM handlers for the object's lifetime; the handler records
 * the signal number for Received(), then asks Application to quit.
 */
#include "platform/engine/QuitSignals.h"

#include "platform/engine/Application.h"

namespace Engine {
namespace {

volatile std::sig_atomic_t g_received = 0;

void RequestQuit(int signal) {
    g_received = signal;
    Application::Quit();
}

} // namespace

QuitSignals::QuitSignals() {
    // Reset before the handlers go in, so a signal arriving right after installation is not wiped.
    g_received = 0;
    struct sigaction action {};
    action.sa_handler = RequestQuit;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &_previousInterrupt);
    sigaction(SIGTERM, &action, &_previousTerminate);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &_previousInterrupt, nullptr);
    sigaction(SIGTERM, &_previousTerminate, nullptr);
}

int QuitSignals::Received() {
    return g_received;
}

const char* QuitSignals::Name(int signal) {
    switch (signal) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    default:
        return "a signal";
    }
}

} // namespace Engine
