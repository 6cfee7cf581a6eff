#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Brannok::Testing {

// Runs `step(0)`, `step(1)` … in a child process, which reports each step as it completes, and kills it
// (SIGKILL) about `fraction` of one step's duration after its second step, so a test can look at what a
// crash at that point leaves on disk. `completed` is the number of steps the child reported before it
// died: the disk holds at least their work, and at most that of the one step it was killed in. That is
// the check to make; how far the child got depends on the machine's speed and load, so never assume it.
inline void KillDuring(const std::function<void(int)>& step, double fraction, int& completed) {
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
    ASSERT_TRUE(WIFSIGNALED(status));
    // Every report written before the kill is in the pipe now that the child is gone.
    completed = 2;
    char byte = 0;
    while (read(pipeEnds[0], &byte, 1) == 1) {
        ++completed;
    }
    close(pipeEnds[0]);
}

} // namespace Brannok::Testing
