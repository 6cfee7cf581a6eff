#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "app/GameProcess.h"
#include "core/FileBytes.h"
#include "core/GameManagerHarness.h"
#include "platform/secure/AtomicFile.h"
#include "platform/secure/FileSizeLimit.h"

namespace Brannok {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Testing::ReadFile;

fs::path Script(const Testing::TempDir& dir, const std::string& text) {
    const fs::path path = dir.Path() / "script.txt";
    std::ofstream(path) << text;
    return path;
}

// The line of /proc/PID/<file> that starts with the label, empty when there is none.
std::string ProcLine(pid_t pid, const char* file, const std::string& label) {
    std::istringstream lines(ReadFile("/proc/" + std::to_string(pid) + "/" + file));
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(label, 0) == 0) {
            return line;
        }
    }
    return {};
}

TEST(ProcessSafetyTest, TheGameDumpsNoCoreAndAFileSizeLimitIsAFullDiskNotAnEnd) {
    Testing::TempDir dir;
    // Waits in real time for a node that never shows, so the process lives while it is looked at.
    Testing::GameProcess game(dir.Path() / "data", {"--time-source", "fixed:1700000000", "--script",
                                                    Script(dir, "wait-until Nowhere 60\n").string()});
    // Its first line comes once main() has run.
    for (auto waited = 0ms; game.Lines().empty() && waited < 30s; waited += 10ms) {
        std::this_thread::sleep_for(10ms);
    }
    const std::string core = ProcLine(game.Pid(), "limits", "Max core file size");
    std::istringstream words(core.substr(std::string("Max core file size").size()));
    std::string soft, hard;
    words >> soft >> hard;
    EXPECT_EQ(soft, "0") << core;
    EXPECT_EQ(hard, "0") << core;
    // SIGXFSZ (25) is ignored: bit 24 of the ignored-signals mask.
    const std::string ignored = ProcLine(game.Pid(), "status", "SigIgn:");
    ASSERT_FALSE(ignored.empty());
    EXPECT_NE(std::stoull(ignored.substr(7), nullptr, 16) & (1ull << (SIGXFSZ - 1)), 0u) << ignored;
    kill(game.Pid(), SIGTERM);
    game.Wait();
}

TEST(ProcessSafetyTest, UnderUlimitFTheGameRunsToItsEndAndKeepsNoHalfWrittenFile) {
    Testing::TempDir dir;
    const fs::path data = dir.Path() / "data";
    const fs::path script = Script(dir, "wait 2\nsave\n");
    int status = 0;
    {
        // A shell's `ulimit -f 1`: 512 bytes, and SIGXFSZ ends a process that does not ignore it.
        const Testing::FileSizeLimit limit(512, false);
        Testing::GameProcess game(data, {"--time-source", "fixed:1700000000", "--script", script.string()});
        status = game.Wait();
    }
    EXPECT_EQ(status, 0) << "ended by a signal, or failed";
    EXPECT_FALSE(fs::exists(data / "secure_prefs.dat")) << "no save fits in 512 bytes";
    EXPECT_EQ(Toolkit::AtomicFile::RemoveLeftovers(data, true), 0) << "a failed write left its temporary";
}

} // namespace
} // namespace Brannok
