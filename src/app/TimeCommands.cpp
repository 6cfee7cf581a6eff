/*
 * Registers a blocking command that runs the game frame by frame until the trusted clock has an
 * answer or a real-time limit passes. The limit and the pacing both use the steady clock, so
 * changing the system time does not disturb them.
 */
#include "app/TimeCommands.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/ScriptDriver.h"
#include "platform/engine/Runtime.h"
#include "services/ServerTimeManager.h"

namespace Brannok {

void TimeCommands::Register(ScriptDriver& driver, Engine::Runtime& runtime, const ServerTimeManager& time) {
    driver.RegisterCommand("wait-trusted-time", [&runtime, &time](const ScriptDriver::Command& command) {
        ScriptDriver::Need(command, 1, "wait-trusted-time SECONDS");
        char* end = nullptr;
        const double limit = std::strtod(command.args[0].c_str(), &end);
        // Trailing text such as "5s" is refused, and the negated comparison also refuses NaN.
        if (end == command.args[0].c_str() || *end != '\0' || !(limit > 0)) {
            throw ScriptDriver::Failure("wait-trusted-time SECONDS: expected a number of seconds above 0");
        }
        const auto start = std::chrono::steady_clock::now();
        const auto frame = std::chrono::duration<double>(Engine::Runtime::MANUAL_FRAME);
        // A clock that already has an answer returns without running a frame.
        while (!time.HasTime()) {
            const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
            if (waited.count() >= limit) {
                throw ScriptDriver::Failure("no trusted time in " + command.args[0] + " s");
            }
            ScriptDriver::AdvanceFrames(runtime, 1);
            // The target is counted from before the frame ran: for a 0.02 s frame whose work took
            // 0.005 s, it sleeps 0.015 s.
            std::this_thread::sleep_until(start + waited + frame);
        }
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f",
                      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        return "trusted time " + std::to_string(time.CurrentTime()) + " after " + seconds + " s";
    });
}

} // namespace Brannok
