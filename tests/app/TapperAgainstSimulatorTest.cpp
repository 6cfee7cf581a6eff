/*
 * Plays the same 60 minutes in the real game process and in the simulator, and compares when each
 * cave opened. The game runs from a script file and its printed lines are parsed into a map from
 * cave to seconds, which then drives the comparison.
 */
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/GameProcess.h"
#include "core/GameManagerHarness.h"
#include "platform/engine/Log.h"
#include "sim/Simulator.h"
#include "sim/Strategies.h"
#include "sim/Strategy.h"

namespace Brannok {
namespace {

// Minutes both players play.
constexpr int MINUTES = 60;

// The play time of each cave opened, from play-tapper's lines ("  1502.3 s  25 min 02 s  cave 4 opened").
std::map<int, double> CavesOfTheRealGame(const std::string& output) {
    std::map<int, double> caves;
    const std::regex line(R"(^\s*([0-9.]+) s .* cave (\d+) opened$)");
    std::istringstream in(output);
    for (std::string text; std::getline(in, text);) {
        std::smatch match;
        if (std::regex_match(text, match, line)) {
            // The sample line above gives caves[4] = 1502.3; a repeated cave would keep its last
            // time.
            caves[std::stoi(match[2])] = std::stod(match[1]);
        }
    }
    return caves;
}

TEST(TapperAgainstSimulator, TheSameMinutesReachTheSameCavesInTheRealGameAndTheSimulator) {
    Testing::TempDir dir;
    const std::filesystem::path script = dir.Path() / "tapper.txt";
    // The final quit lets the process end, which Wait depends on.
    std::ofstream(script) << "wait 3\nplay-tapper " << MINUTES << "\nquit\n";
    Testing::GameProcess game(dir.Path() / "data", {"--script", script.string(), "--seed", "1",
                                                    "--time-source", "fixed:1700000000"});
    ASSERT_EQ(game.Wait(), 0);
    const std::string output = game.Output();
    const std::map<int, double> real = CavesOfTheRealGame(output);

    const Engine::LogCapture quiet(Engine::LogLevel::Error);
    Engine::Log::SetEcho(false);
    const auto tapper = Strategies::Make("tapper");
    // Dividing by 60.0 gives hours as a fraction; with an integer 60, 30 minutes would become 0.
    const SimulationReport simulated =
        Simulator(Testing::SharedContent(), 15).Run(*tapper, MINUTES / 60.0, 1);
    Engine::Log::SetEcho(true);

    // Without this, empty output would pass the loop unchecked.
    ASSERT_GE(real.size(), 3u) << output;
    for (const auto& [cave, seconds] : real) {
        const double simulatedSeconds = simulated.SecondsTo("cave " + std::to_string(cave) + " opened");
        ASSERT_GT(simulatedSeconds, 0) << "cave " << cave << " opened in the real game only";
        // For 1502.3 s the simulator may answer about 1352 to 1652 s.
        EXPECT_NEAR(simulatedSeconds / seconds, 1.0, 0.1) << "cave " << cave;
    }
}

} // namespace
} // namespace Brannok
