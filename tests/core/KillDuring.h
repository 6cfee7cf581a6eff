#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Brannok::Testing {

// Runs `step(0)`, `step(1)` … in a child process and kills it (SIGKILL) at `fraction` of one step's
// duration after a step ended, so a test can look at what a crash at that point leaves on disk.
inline void KillDuring(const std::function<void(int)>& step, double fraction) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        for (int i = 0;; ++i) {
            step(i);
            const char byte = 1;
            if (write(pipeEnds[1], &byte, 1) != 1) {
                _exit(1);
            }
        }
    }
    close(pipeEnds[1]);
    const auto awaitStep = [&] {
        char byte = 0;
        return read(pipeEnds[0], &byte, 1) == 1;
    };
    ASSERT_TRUE(awaitStep());
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(awaitStep());
    const auto oneStep = std::chrono::steady_clock::now() - start;
    std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::microseconds>(oneStep * fraction));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(pipeEnds[0]);
    ASSERT_TRUE(WIFSIGNALED(status));
}

} // namespace Brannok::Testing
