/*
 * Runs input scripts through a ScriptDriver with a SessionRecorder attached, then feeds the
 * recorded text to a second session and expects the same clicks, frames and time. The recorder is
 * handed to the driver before the script runs, and Finish comes before the file is read back. The
 * quit request lives outside the sessions, so a test that replays a recording clears it at its
 * end. A last test feeds the replay commands bad or diverging lines and checks the reason each one
 * prints.
 */
#include "app/SessionRecorder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/RecordedInput.h"
#include "app/ReplayCommands.h"
#include "app/ScriptDriver.h"
#include "app/StartingSave.h"
#include "core/GameManagerHarness.h"
#include "platform/engine/Application.h"
#include "platform/engine/Button.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"

namespace Brannok {
namespace {

// A canvas with a "Go" button counting its clicks, driven by a script driver that knows the replay's
// commands and an "echo" command that acts on nothing.
struct Session {
    Engine::Runtime runtime{true};
    std::ostringstream out;
    ScriptDriver driver{runtime, nullptr, out};
    Engine::Subscription click;
    // The handler below counts through the captured this, so a Session has to stay at the address
    // where it was built.
    int clicks = 0;

    explicit Session(bool replaying = false) {
        auto& canvas = runtime.Root().Add<Engine::Node>("Canvas");
        canvas.Size = {720, 1280};
        auto& go = canvas.Add<Engine::Button>("Go");
        go.AnchoredPosition = {0, 200};
        go.Size = {200, 80};
        click = go.onClick.Subscribe([this] { ++clicks; });
        ReplayCommands::Register(driver, replaying);
        driver.RegisterCommand("echo", [](const ScriptDriver::Command&) { return std::string{}; });
    }

    bool Run(const std::string& script) {
        std::istringstream in(script);
        return driver.Run(in);
    }
};

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SessionRecorder, WritesWhatReachedTheGameSoItsReplayPlaysTheSame) {
    Testing::TempDir dir;
    const auto file = dir.Path() / "session.rec";
    // The file exists beforehand with wider permissions, so the recording has to replace the text
    // and also narrow who may read it.
    std::ofstream(file) << "an older file, readable by everyone";
    std::filesystem::permissions(file, std::filesystem::perms::owner_all |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    Session recorded;
    {
        SessionRecorder recorder(file, recorded.runtime, 42, StartingSave{});
        // Set before the script runs, so the echo line's 3f2a9c goes into the file as <user-id>.
        recorder.Conceal("3f2a9c", "<user-id>");
        recorded.driver.SetRecorder(&recorder);
        // The click is recorded as what it causes: pointer-down, a frame, pointer-up, a frame. The
        // wait of 0.05 s becomes three frames of 0.016666668 s, because two reach only about
        // 0.033. With the explicit step that makes six step lines.
        ASSERT_TRUE(recorded.Run("click Canvas/Go\n"
                                 "echo user 3f2a9c\n"
                                 "pointer-move 0 5 -7.25\n"
                                 "key-down Escape\n"
                                 "wheel 1.5\n"
                                 "step 0.03125\n"
                                 "wait 0.05\n"))
            << recorded.out.str();
        // No script runs on this session after the block, as the recorder its driver was given by
        // address ends here.
        recorder.Finish();
    }
    const std::string text = ReadAll(file);
    // A search rather than an equality, so other text may stand around this run of lines. The
    // closing quit is not in the script above; the recording adds it.
    EXPECT_NE(text.find("recording version 1 seed 42\nrecording-save none\n"
                        "pointer-down 0 0 200 Canvas/Go\nstep 0.016666668\n"
                        "pointer-up 0 0 200 Canvas/Go\nstep 0.016666668\n"
                        "echo user <user-id>\n"
                        "pointer-move 0 5 -7.25\nkey-down Escape\nwheel 1.5\nstep 0.03125\n"
                        "step 0.016666668\nstep 0.016666668\nstep 0.016666668\nquit\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("3f2a9c"), std::string::npos);
    // Every input of the session is in it: only its owner may read it.
    const auto perms = std::filesystem::status(file).permissions();
    // The mask keeps the group and others bits: 0600 leaves nothing, while the 0744 set above
    // would leave 0044.
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);

    // Replaying is switched on twice, once for the registered commands and once for the driver,
    // before the script runs.
    Session replayed(true);
    replayed.driver.SetReplaying(true);
    ASSERT_TRUE(replayed.Run(text)) << replayed.out.str();
    EXPECT_EQ(replayed.clicks, 1);
    EXPECT_EQ(replayed.runtime.FrameCount(), recorded.runtime.FrameCount());
    // Compared without a tolerance, so the seconds written in each step line must read back as
    // exactly the value that was played.
    EXPECT_EQ(replayed.runtime.RealtimeSinceStartup(), recorded.runtime.RealtimeSinceStartup());
    // The script presses Escape and never releases it, so the key must still be down when the
    // replay ends.
    EXPECT_TRUE(replayed.runtime.GetInput().IsKeyHeld(Engine::Key::Escape));
    EXPECT_TRUE(Engine::Application::QuitRequested()); // the recording ends with the session's quit
    Engine::Application::ResetQuit();
}

TEST(SessionRecorder, TheFocusKeysAreWrittenDownAndTheirReplayPressesTheSameButton) {
    Testing::TempDir dir;
    const auto file = dir.Path() / "session.rec";
    const std::string frame = "step 0.016666668\n";
    Session recorded;
    {
        SessionRecorder recorder(file, recorded.runtime, 1, StartingSave{});
        recorded.driver.SetRecorder(&recorder);
        // No pointer command is used, so the one click counted below can only come from the keys.
        ASSERT_TRUE(recorded.Run("key-down Shift+Tab\n" + frame + "key-up Shift+Tab\n" + frame +
                                 "key-down Return\n" + frame + "key-up Return\n" + frame))
            << recorded.out.str();
        recorder.Finish();
    }
    EXPECT_EQ(recorded.clicks, 1) << "the first key shows the focus on Go, Return presses it";
    Session replayed(true);
    replayed.driver.SetReplaying(true);
    ASSERT_TRUE(replayed.Run(ReadAll(file))) << replayed.out.str();
    EXPECT_EQ(replayed.clicks, 1);
    // The replayed recording asked to quit; left set, the request would carry over into later
    // tests in this process.
    Engine::Application::ResetQuit();
    // Every key the game knows has a name in the recordings that reads back as the same key.
    for (int k = 0; k <= static_cast<int>(Engine::Key::GamepadTrigger); ++k) {
        // The loop stops at GamepadTrigger, so a key declared with a higher value would need a new
        // bound here.
        const auto key = static_cast<Engine::Key>(k);
        EXPECT_EQ(RecordedInput::KeyFromName(RecordedInput::KeyName(key)), key)
            << RecordedInput::KeyName(key);
    }
}

TEST(ReplayCommands, AReplayThatPartsFromItsRecordingOrBadInputFailsWithTheReason) {
    struct Case {
        const char* script;
        const char* lastLine;
    };
    // The point 0 200 is where Go is anchored, so naming Canvas/Other there is a mismatch; 300
    // -500 hits nothing, which is printed as "-". The others break the form or range of an
    // argument: a missing Y, a negative id, a coordinate that is no number, a frame longer than 1
    // second.
    const Case cases[] = {
        {"pointer-down 0 0 200 Canvas/Other\n",
         "fail 1: the replay has parted from the recording: a pointer at 0 200 reaches Canvas/Go, in the "
         "recorded session Canvas/Other"},
        {"pointer-up 0 300 -500 Canvas/Go\n",
         "fail 1: the replay has parted from the recording: a pointer at 300 -500 reaches -, in the recorded "
         "session Canvas/Go"},
        {"pointer-down 0 0\n", "fail 1: usage: pointer-down ID X Y [PATH]"},
        {"pointer-move -1 0 0\n", "fail 1: expected a pointer id of 0 or more, not \"-1\""},
        {"pointer-move 0 nan 0\n", "fail 1: expected a canvas coordinate, not \"nan\""},
        {"step 2\n", "fail 1: expected a frame's seconds from 0 to 1, not \"2\""},
        {"key-down F13\n", "fail 1: the game has no key \"F13\" (Escape, Space, Return, Backspace, 0-9, "
                           "Left, Right, Up, Down)"},
        {"recording version 1 seed 1\n",
         "fail 1: a recording replays from its file (--script FILE), its header first"},
    };
    for (const Case& c : cases) {
        // A fresh session for each case keeps the output and pointer state of one failure out of
        // the next.
        Session session;
        EXPECT_FALSE(session.Run(c.script)) << c.script;
        EXPECT_NE(session.out.str().find(c.lastLine), std::string::npos) << session.out.str();
    }
}

} // namespace
} // namespace Brannok
