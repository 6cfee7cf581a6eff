/*
 * Starts the real game binary three times on one data folder, moving the fixed clock forward
 * between runs, and reads the results from the printed output. The first run leaves a save, the
 * second returns after an hour, and the third shows that the same absence is not paid again.
 */
#include <array>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// What one run of the game printed and how it ended.
struct GameRun {
    // Stays at -1 when the process cannot be started, so the status checks fail.
    int status = -1;
    std::string output;
};

// Runs the game headless in the folder on a fixed trusted clock with one of the fixture scripts.
GameRun RunGame(const fs::path& folder, long long unixTime, const std::string& script) {
    // Changing into the folder first makes the relative data directory and the screenshot land
    // there. Error output is merged in, so failure messages contain it.
    const std::string command = "cd '" + folder.string() +
                                "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + BRANNOK_BINARY +
                                "' --headless --seed 1 --content '" + BRANNOK_CONTENT_DIR +
                                "' --data-dir data --time-source fixed:" + std::to_string(unixTime) +
                                " --script '" + BRANNOK_TEST_DATA_DIR + "/scripts/" + script + "' 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    // A line longer than the buffer arrives in pieces, which are joined again here.
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        run.output += buffer.data();
    }
    run.status = pclose(pipe);
    return run;
}

// The value a "state" or "text" command printed for the path.
std::string Printed(const GameRun& run, const std::string& command) {
    std::smatch match;
    // The command becomes part of the pattern, so its dots match any character. The first matching
    // line wins, and no match gives an empty string.
    const std::regex line("ok " + command + " -> ([^\\n]*)");
    return std::regex_search(run.output, match, line) ? match[1].str() : "";
}

TEST(OfflineIncomeRun, AnHourAwayPaysTheAutoClicksOnceAndShowsThePanel) {
    const fs::path folder = fs::temp_directory_path() / ("brannok-offline-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    constexpr long long START = 1'700'000'000;
    const GameRun play = RunGame(folder, START, "offline_income_play.txt");
    ASSERT_EQ(play.status, 0) << play.output;
    const GameRun back = RunGame(folder, START + 3600 + 120, "offline_income_return.txt");
    ASSERT_EQ(back.status, 0) << back.output;
    EXPECT_NE(
        Printed(back, "text Canvas/UIManager/Panels/OfflineIncomePanel/Window/InfoText").find("Time away 1"),
        std::string::npos)
        << back.output;
    EXPECT_TRUE(fs::exists(folder / "offline_income.png"));
    // One minute after the previous run, so the experience must equal what that run printed.
    const GameRun again = RunGame(folder, START + 3600 + 180, "offline_income_again.txt");
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(Printed(again, "state PlayerState.Experience"), Printed(back, "state PlayerState.Experience"));
    fs::remove_all(folder);
}

} // namespace
