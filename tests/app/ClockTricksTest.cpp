#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameProcess.h"
#include "core/GameManagerHarness.h"
#include "services/ChronyPeer.h"

namespace Brannok {
namespace {

namespace fs = std::filesystem;
using Testing::ChronyPeer;

// A short session: the trusted time from the NTP server, a few seconds in the cave, quit.
constexpr const char* SESSION = "wait-trusted-time 20\nwait 3\nstate PlayerState.LastSaveTimestamp\nquit\n";

// The clock tricks of a player who moves the machine's clock between starts, replayed with libfaketime
// on the game process while a real NTP server (chronyd on loopback) keeps the true time.
class ClockTricksTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ChronyPeer::Installed(ChronyPeer::Options{true, "+0"})) {
            GTEST_SKIP()
                << "chronyd or faketime is not installed (scripts/setup.sh --test-peers installs them)";
        }
        std::ofstream(_dir.Path() / "session.txt") << SESSION;
    }

    // One start on the NTP server, the game's wall clock moved by the faketime spec (empty: not moved);
    // returns the seconds of offline time the start counted (-1 when it logged none).
    long long Start(const ChronyPeer& server, const std::string& fakeTime, std::string* output = nullptr) {
        const std::vector<std::string> environment =
            fakeTime.empty() ? std::vector<std::string>{} : Testing::FakeTimeEnvironment(fakeTime);
        Testing::GameProcess game(_dir.Path() / "data",
                                  {"--time-source", "ntp:" + server.Server(), "--seed", "1", "--script",
                                   (_dir.Path() / "session.txt").string()},
                                  "start.log", environment);
        EXPECT_EQ(game.Wait(), 0) << game.Output();
        const std::string all = game.Output();
        if (output != nullptr) {
            *output = all;
        }
        std::smatch match;
        static const std::regex offline("OfflineTime: (-?[0-9]+)");
        return std::regex_search(all, match, offline) ? std::stoll(match[1].str()) : -1;
    }

    Testing::TempDir _dir;
};

TEST_F(ClockTricksTest, MovingTheMachinesClockPaysNothingAndTimeTheServerSawPaysOnce) {
    ChronyPeer server;
    ASSERT_TRUE(server.Ready()) << server.Output();
    std::string output;
    EXPECT_EQ(Start(server, "", &output), 0) << output; // a new game
    // Two hours back, forward again, a day forward, a day back: the trusted clock saw seconds pass.
    for (const char* trick : {"-2h", "+0", "+1d", "+2d", "-1d"}) {
        const long long counted = Start(server, trick, &output);
        EXPECT_GE(counted, 0) << trick << "\n" << output;
        EXPECT_LE(counted, 30) << trick << "\n" << output;
        EXPECT_EQ(output.find("While you were away"), std::string::npos) << trick;
        EXPECT_NE(output.find("ServerTime: " + server.Server() + " answered"), std::string::npos) << output;
    }
    server.Stop();

    // The server's own clock two hours and ten minutes on, as an honest absence would be: paid once.
    ChronyPeer later(ChronyPeer::Options{true, "+130m"});
    ASSERT_TRUE(later.Ready()) << later.Output();
    const long long away = Start(later, "-1d", &output);
    EXPECT_GE(away, 2 * 3600 + 10 * 60 - 30) << output;
    EXPECT_LE(away, 2 * 3600 + 10 * 60 + 30) << output;
    EXPECT_LE(Start(later, "", &output), 30) << output; // the next start: not again
}

TEST_F(ClockTricksTest, WithoutAnyServerTheNoConnectionPanelLeadsToOfflinePlay) {
    // The only server is a port nothing listens on, as on a machine without a network.
    fs::create_directories(_dir.Path() / "data");
    std::ofstream(_dir.Path() / "data" / "config.json")
        << R"({"ntpServers": ["127.0.0.1:)" << ChronyPeer::FreeUdpPort() << R"("]})";
    std::ofstream(_dir.Path() / "offline.txt")
        << "wait 16\nexpect-visible Canvas/LauncherScreen/NoInternetConnectionPanel\n"
           "click Canvas/LauncherScreen/NoInternetConnectionPanel/Window/PlayOfflineButton\nwait 4\n"
           "expect-visible Canvas/UIManager/OfflineMark\n"
           "expect-text Canvas/UIManager/OfflineMark/Text Offline: rewards wait for the time\n"
           "tap-block 20\nexpect-state PlayerState.Stats.ClickCount > 0\nquit\n";
    Testing::GameProcess game(_dir.Path() / "data", {"--script", (_dir.Path() / "offline.txt").string()});
    ASSERT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_NE(game.Output().find("nothing answers on that port"), std::string::npos) << game.Output();
}

} // namespace
} // namespace Brannok
