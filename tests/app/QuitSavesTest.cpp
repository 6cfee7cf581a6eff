#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include "core/Config.h"
#include "core/GameManager.h"
#include "core/GameManagerHarness.h"
#include "core/SaveCodec.h"
#include "platform/secure/SecurePrefs.h"

extern char** environ;

namespace Brannok {
namespace {

using namespace std::chrono_literals;

// The real game program started headless on a data folder, its output going to a file.
class Game {
public:
    Game(const std::filesystem::path& dataDir, std::vector<std::string> args)
        : _log(dataDir.parent_path() / "log.txt") {
        std::vector<std::string> all = {BRANNOK_BINARY,      "--headless",      "--content",
                                        BRANNOK_CONTENT_DIR, "--data-dir",      dataDir.string(),
                                        "--time-source",     "fixed:1700000000"};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : all) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> variables = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
        for (char** e = environ; *e != nullptr; ++e) {
            variables.emplace_back(*e);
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

    // Waits for the program to end (at most a minute) and returns its exit status, -1 when it did not
    // exit normally.
    int Wait() {
        int status = 0;
        for (auto waited = 0ms; waited < 60s; waited += 10ms) {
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

std::filesystem::path Script(const Testing::TempDir& dir, const std::string& name, const std::string& text) {
    const auto path = dir.Path() / name;
    std::ofstream(path) << text;
    return path;
}

TEST(QuitSavesTest, TheDriversQuitSavesSoARestartShowsThePlayTime) {
    Testing::TempDir dir;
    const auto data = dir.Path() / "data";
    // The launcher hands over about 1.4 s into a run; play time counts from there.
    Game first(data, {"--script", Script(dir, "play.txt", "wait 11.5\nquit\n").string()});
    ASSERT_EQ(first.Wait(), 0) << first.Output();

    // Fewer than the 20 s between autosaves: only the save made when quitting holds these 10 s.
    Game second(data, {"--script", Script(dir, "check.txt",
                                          "wait 1.5\n"
                                          "expect-state PlayerState.PlaytimeSeconds >= 10\n"
                                          "expect-state PlayerState.PlaytimeSeconds < 10.5\n")
                                       .string()});
    EXPECT_EQ(second.Wait(), 0) << second.Output();
}

TEST(QuitSavesTest, SigtermToARunningHeadlessGameSavesBeforeItEnds) {
    Testing::TempDir dir;
    const auto data = dir.Path() / "data";
    Game game(data, {"--script", Script(dir, "play.txt", "wait 7\nwait 100000000\n").string()});
    const auto played = [&] {
        const std::vector<std::string> lines = game.Lines();
        return std::find(lines.begin(), lines.end(), "ok wait 7") != lines.end();
    };
    for (auto waited = 0ms; !played() && waited < 60s; waited += 10ms) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(played()) << game.Output();
    ASSERT_EQ(kill(game.Pid(), SIGTERM), 0);
    ASSERT_EQ(game.Wait(), 0) << game.Output();

    const std::vector<std::string> lines = game.Lines();
    const auto quitting = std::find(lines.begin(), lines.end(), "Quitting on SIGTERM");
    ASSERT_NE(quitting, lines.end()) << game.Output();
    EXPECT_NE(std::find(quitting, lines.end(), "Saving before quitting"), lines.end()) << game.Output();
    EXPECT_NE(std::find(quitting, lines.end(), "Game Saved LOCAL"), lines.end()) << game.Output();
    // The saves before were made at 0 s of play (loading) and would be made at 20 s (the autosave).
    Toolkit::SecurePrefs prefs(data);
    const GameState saved =
        SaveCodec::DecodeBase64(prefs.GetString(GameManager::SAVE_KEY), Config::DEFAULT_HASH);
    EXPECT_GE(saved.PlayerState.PlaytimeSeconds, 5.0f);
}

} // namespace
} // namespace Brannok
