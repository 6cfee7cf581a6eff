#pragma once

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace Brannok::Testing {

// The real game program started headless (or in a window) on a data folder with the game's content and
// the arguments given, its output going to a file beside the folder.
class GameProcess {
public:
    // `environment` adds variables (or replaces inherited ones) for this run only; without headless the
    // game opens its window (give it a DISPLAY).
    GameProcess(const std::filesystem::path& dataDir, std::vector<std::string> args,
                const std::string& logName = "log.txt", const std::vector<std::string>& environment = {},
                bool headless = true)
        : _log(dataDir.parent_path() / logName) {
        std::vector<std::string> all = {BRANNOK_BINARY, "--content", BRANNOK_CONTENT_DIR, "--data-dir",
                                        dataDir.string()};
        if (headless) {
            all.insert(all.begin() + 1, "--headless");
        }
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : all) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> variables = environment;
        variables.insert(variables.end(), {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string inherited = *e;
            const std::string name = inherited.substr(0, inherited.find('='));
            const bool replaced =
                std::any_of(environment.begin(), environment.end(),
                            [&](const std::string& v) { return v.starts_with(name + "="); });
            if (!replaced) {
                variables.push_back(inherited);
            }
        }
        std::vector<char*> env;
        for (std::string& variable : variables) {
            env.push_back(variable.data());
        }
        env.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, _log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        EXPECT_EQ(posix_spawn(&_pid, argv[0], &files, nullptr, argv.data(), env.data()), 0);
        posix_spawn_file_actions_destroy(&files);
    }

    // Waits for the program to end (at most two minutes) and returns its exit status, -1 when it did not
    // exit normally.
    int Wait() {
        using namespace std::chrono_literals;
        int status = 0;
        for (auto waited = 0ms; waited < 120s; waited += 10ms) {
            if (waitpid(_pid, &status, WNOHANG) == _pid) {
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(10ms);
        }
        kill(_pid, SIGKILL);
        waitpid(_pid, &status, 0);
        return -1;
    }

    pid_t Pid() const { return _pid; }

    // Every line the program wrote.
    std::vector<std::string> Lines() const {
        std::ifstream in(_log);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // Everything the program wrote.
    std::string Output() const {
        std::string all;
        for (const std::string& line : Lines()) {
            all += line + "\n";
        }
        return all;
    }

private:
    std::filesystem::path _log;
    pid_t _pid = 0;
};

} // namespace Brannok::Testing
