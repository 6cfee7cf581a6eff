/*
 * Records sessions of the game process with --record, replays the files with --script in another
 * process and compares the state line both print. A replay needs the starting save of its session,
 * so one test copies the data folder before recording and another checks that a folder with a
 * different start is refused. The last test kills a session and cuts its file in mid-line. Output
 * and state are compared after the processes have ended.
 */
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameProcess.h"
#include "core/GameManagerHarness.h"

namespace Brannok {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A minute of play from the launcher on: taps at a steady rate, the cave panel opened and closed with Esc
// through the keyboard's path, more taps, idle time, and the state at the end.
constexpr const char* MINUTE = "wait 5\n"
                               "tap-block 30 5\n"
                               "click Canvas/UIManager/Screens/CaveScreen/Hud/CavesTab/CavesButton\n"
                               "wait 1\n"
                               "expect-visible Canvas/UIManager/Panels/CaveSelectionPanel\n"
                               "key Escape\n"
                               "wait 1\n"
                               "expect-hidden Canvas/UIManager/Panels/CaveSelectionPanel\n"
                               "tap-block 20\n"
                               "wait 47\n"
                               "expect-state PlayerState.PlaytimeSeconds > 60\n"
                               "dump-state plain\n";
// Start of the driver's answer to dump-state plain; the state follows on the same line.
constexpr const char* FINAL_STATE = "ok dump-state plain -> ";

// Returns the path so that a script can be written and passed on in one expression. The stream is
// closed before the return, so the reader finds the whole text.
fs::path Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// A file that cannot be opened reads as empty, which the crash test needs while it polls for a
// recording that may not exist yet.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Empty when no state was printed. Two games that both failed to print one would compare equal, so
// the tests also check that the line has content.
std::string StateLine(const Testing::GameProcess& game) {
    const std::vector<std::string> lines = game.Lines();
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& line) { return line.starts_with(FINAL_STATE); });
    return found == lines.end() ? std::string{} : *found;
}

long Count(const std::vector<std::string>& lines, const std::string& start) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return line.starts_with(start); });
}

// Runs a script on the folder to its end and expects success.
void Play(const fs::path& data, const fs::path& script, std::vector<std::string> more = {}) {
    more.insert(more.begin(), {"--time-source", "local", "--script", script.string()});
    Testing::GameProcess game(data, more, data.filename().string() + ".log");
    ASSERT_EQ(game.Wait(), 0) << game.Output();
}

TEST(RecordReplayTest, AMinuteRecordedOnTheLocalClockReplaysOnACopyToTheSameState) {
    Testing::TempDir dir;
    const fs::path start = dir.Path() / "start";
    fs::create_directories(start);
    const std::string key = "k3y0f7h1s1ns7a11a710nab0u7s1x7ys1xch"; // a masking key of this installation
    // Written before the first run, so the test knows the key and can look for it in the recording
    // later.
    Write(start / "config.json", "{\"hash\": \"" + key + "\"}");
    Play(start, Write(dir.Path() / "first.txt", "wait 5\nquit\n"));
    const fs::path copy = dir.Path() / "copy";
    // Copied before the recorded session, which goes on to change the original folder. Copied
    // afterwards, the replay would start from the session's end.
    fs::copy(start, copy, fs::copy_options::recursive);

    const fs::path recording = dir.Path() / "session.rec";
    Testing::GameProcess session(start,
                                 {"--seed", "7", "--time-source", "local", "--script",
                                  Write(dir.Path() / "minute.txt", MINUTE).string(), "--record",
                                  recording.string()},
                                 "session.log");
    ASSERT_EQ(session.Wait(), 0) << session.Output();
    // Neither seed nor time source is passed, so whatever the replay needs to reach the same state
    // must come from the recording and the copied folder.
    Testing::GameProcess replay(copy, {"--script", recording.string()}, "replay.log");
    ASSERT_EQ(replay.Wait(), 0) << replay.Output();

    const std::string played = StateLine(session);
    // The field must be there before its value is checked: without it, the test for a zero count
    // below would pass on nothing. A count above zero shows that the taps took effect.
    ASSERT_NE(played.find("\"ClickCount\":"), std::string::npos) << session.Output();
    EXPECT_EQ(played.find("\"ClickCount\":0,"), std::string::npos) << played;
    EXPECT_EQ(StateLine(replay), played);
    const std::string text = ReadAll(recording);
    // The script said "key Escape", but the recording holds the key going down as an input event
    // of its own.
    EXPECT_NE(text.find("\nkey-down Escape\n"), std::string::npos);
    // The recording must carry neither the installation's key nor the first 32 characters of its
    // device id.
    EXPECT_EQ(text.find(key), std::string::npos);
    EXPECT_EQ(text.find(ReadAll(start / "device_id").substr(0, 32)), std::string::npos);
}

TEST(RecordReplayTest, ARecordingReplayedOnAnotherSaveIsRefusedBeforeAnythingIsTouched) {
    Testing::TempDir dir;
    const fs::path data = dir.Path() / "data";
    const fs::path fromNew = dir.Path() / "new.rec";
    const fs::path fromSave = dir.Path() / "saved.rec";
    const fs::path script = Write(dir.Path() / "short.txt", "wait 3\nquit\n");
    // The same script runs twice on one folder. The first recording starts with no save, the
    // second from the save the first run left, which gives one recording of each kind.
    Play(data, script, {"--record", fromNew.string()});
    Play(data, script, {"--record", fromSave.string()});
    // Read after both runs, so the refused replay below has to leave these exact bytes.
    const std::string store = ReadAll(data / "secure_prefs.dat");

    Testing::GameProcess onPlayed(data, {"--script", fromNew.string()}, "played.log");
    EXPECT_EQ(onPlayed.Wait(), 1);
    EXPECT_NE(onPlayed.Output().find("the session started from no save (a new game), but " + data.string() +
                                     " holds the save with "),
              std::string::npos)
        << onPlayed.Output();
    EXPECT_EQ(ReadAll(data / "secure_prefs.dat"), store);

    const fs::path empty = dir.Path() / "empty";
    Testing::GameProcess onEmpty(empty, {"--script", fromSave.string()}, "empty.log");
    EXPECT_EQ(onEmpty.Wait(), 1);
    EXPECT_NE(onEmpty.Output().find(" holds no save (a new game); replay it on a copy of the data folder it "
                                    "started from"),
              std::string::npos)
        << onEmpty.Output();
    // The folder did not exist before, and a refused replay must not even create it.
    EXPECT_FALSE(fs::exists(empty));
}

TEST(RecordReplayTest, ARecordingCutByACrashReplaysUpToItsLastFrame) {
    Testing::TempDir dir;
    const fs::path data = dir.Path() / "data";
    const fs::path recording = dir.Path() / "crash.rec";
    // The state is printed before the long wait, so it is already in the output when the process
    // is killed during that wait.
    const fs::path script =
        Write(dir.Path() / "long.txt", "wait 5\ntap-block 30 5\nwait 2\ndump-state plain\n"
                                       "wait 100000\n");
    Testing::GameProcess session(
        data, {"--time-source", "local", "--script", script.string(), "--record", recording.string()},
        "session.log");
    // Counts line ends from the recorded dump-state command on, or gives 0 while it is not there.
    // The match holds two line ends itself, so 300 means 298 whole lines after it.
    const auto framesAfterTheState = [&] {
        const std::string text = ReadAll(recording);
        const std::size_t state = text.find("\ndump-state plain\n");
        return state == std::string::npos ? 0 : std::count(text.begin() + state, text.end(), '\n');
    };
    for (auto waited = 0ms; framesAfterTheState() < 300 && waited < 60s; waited += 10ms) {
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_EQ(kill(session.Pid(), SIGKILL), 0);
    // Here -1 stands for a process ended by a signal, which has no exit status of its own.
    EXPECT_EQ(session.Wait(), -1);

    // A crash may also leave half a line behind.
    std::string text = ReadAll(recording);
    ASSERT_TRUE(text.ends_with("\n")) << "every frame is written whole";
    // Takes off the final line end and the three characters before it, leaving the last line
    // incomplete.
    text.resize(text.size() - 4);
    Write(recording, text);
    std::vector<std::string> lines;
    // Keeps only lines that have their line end: "a\nb\nst" gives a and b and drops st. The cut
    // line is therefore not among the steps the replay is expected to answer.
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }

    // The folder is new, as the session's was, so both start without a save.
    Testing::GameProcess replay(dir.Path() / "copy", {"--script", recording.string()}, "replay.log");
    ASSERT_EQ(replay.Wait(), 0) << replay.Output();
    EXPECT_NE(replay.Output().find("the recording's last line was cut off"), std::string::npos);
    EXPECT_EQ(Count(replay.Lines(), "ok step "), Count(lines, "step "));
    EXPECT_FALSE(StateLine(session).empty());
    EXPECT_EQ(StateLine(replay), StateLine(session));
}

} // namespace
} // namespace Brannok
