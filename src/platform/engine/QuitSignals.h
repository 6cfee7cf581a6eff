#pragma once

#include <csignal>

namespace Engine {

// While it lives, SIGINT and SIGTERM request a quit through Application::Quit() instead of ending the
// process, so the frame loop ends after its frame and the quit handlers save on the main thread. The
// handler only raises flags; the previous handlers come back when it is destroyed.
class QuitSignals {
public:
    // Installs the handlers (with SA_RESTART, so the main thread's system calls carry on).
    QuitSignals();
    // Restores the handlers found at construction.
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The signal that requested the quit, 0 when none did since the handlers were installed.
    static int Received();
    // Its name for the log ("SIGTERM"), or "a signal" for an unexpected number.
    static const char* Name(int signal);

private:
    struct sigaction _previousInterrupt {};
    struct sigaction _previousTerminate {};
};

} // namespace Engine
