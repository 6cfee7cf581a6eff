/*
 * Runs the mining script commands against a small node tree and checks what reaches the tap area,
 * in which frame and at what runtime time. The fixture's callbacks write counters, and the tests
 * read them once driver.RunLine returns. RunLine advances the runtime itself while a command
 * lasts, so the tests need no frame loop around it. Beyond taps and holds, the tests cover refused
 * arguments, a quit in the middle of a long command, and a wait for work done on another thread.
 */
#include "app/MiningCommands.h"

#include <chrono>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "app/QuitAfter.h"
#include "app/ScriptDriver.h"
#include "platform/engine/Application.h"
#include "platform/engine/Runtime.h"
#include "ui/cave/UIBlockTapArea.h"

namespace Brannok {
namespace {

// A cave screen holding only its tap area, counting what reaches it and in which frame.
struct MiningCommandsFixture : ::testing::Test {
    // Members are built in the order they are declared, so the runtime and the stream must stay
    // above the driver, which is handed both.
    Engine::Runtime runtime{true};
    std::ostringstream out;
    ScriptDriver driver{runtime, nullptr, out};
    Engine::Node* screen = nullptr;
    int presses = 0, releases = 0, clicks = 0;
    std::vector<std::uint64_t> clickFrames;
    double pressedAt = 0, releasedAt = 0;

    MiningCommandsFixture() {
        // The name is part of the path CaveScreen/Later that the wait-until test looks up.
        screen = &runtime.Root().Add<Engine::Node>("CaveScreen");
        screen->Size = {720, 1280};
        auto& area = screen->Add<UI::UIBlockTapArea>();
        area.Size = {300, 300};
        area.onPress = [this](const Engine::PointerEvent&) {
            ++presses;
            pressedAt = runtime.Time();
        };
        area.onRelease = [this](const Engine::PointerEvent&) {
            ++releases;
            releasedAt = runtime.Time();
        };
        area.onClick = [this](const Engine::PointerEvent&, int touches) {
            EXPECT_LE(touches, 2);
            ++clicks;
            clickFrames.push_back(runtime.FrameCount());
        };
        MiningCommands::Register(driver);
        // The frame counter has moved on before a test body starts, so the tests compare
        // differences of FrameCount(), not absolute values.
        runtime.AdvanceFrames(1);
    }
};

TEST_F(MiningCommandsFixture, TapsGoThroughTheInputOnePerFrame) {
    ASSERT_TRUE(driver.RunLine("tap-block 5", 1)) << out.str();
    EXPECT_EQ(presses, 5);
    EXPECT_EQ(releases, 5);
    ASSERT_EQ(clicks, 5);
    // Five clicks must fall in frames n to n+4. A gap or two clicks in one frame breaks the chain.
    for (std::size_t i = 1; i < clickFrames.size(); ++i) {
        EXPECT_EQ(clickFrames[i], clickFrames[i - 1] + 1);
    }
    // Without a count the command taps once, which takes the total from 5 to 6.
    ASSERT_TRUE(driver.RunLine("tap-block", 2));
    EXPECT_EQ(clicks, 6);
}

TEST_F(MiningCommandsFixture, HoldKeepsThePressForTheSeconds) {
    ASSERT_TRUE(driver.RunLine("hold-block 1.5", 1)) << out.str();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    // Press and release can only fall on frames, so 0.05 s allows three frames at 60 a second.
    EXPECT_NEAR(releasedAt - pressedAt, 1.5, 0.05);
}

TEST_F(MiningCommandsFixture, FailsWhenTheBlockCannotBeTapped) {
    // The first two lines fail on their arguments while the screen is still shown; the third is
    // well formed and fails only because the screen is hidden.
    EXPECT_FALSE(driver.RunLine("tap-block many", 1));
    EXPECT_FALSE(driver.RunLine("hold-block", 2));
    screen->SetActive(false);
    EXPECT_FALSE(driver.RunLine("tap-block 1", 3));
    EXPECT_NE(out.str().find("the cave screen is not shown"), std::string::npos);
    EXPECT_EQ(presses, 0);
}

TEST_F(MiningCommandsFixture, EveryLongCommandEndsWithinAFrameOfAQuit) {
    const char* lines[] = {
        "wait 100000000",       "tap-block 100000000",         "tap-block 100000 0.5",
        "hold-block 100000000", "tap-until Nowhere 100000000", "wait-until Nowhere 100000",
    };
    for (const char* line : lines) {
        // The request is static state that outlasts a command. Left set from the line before, it
        // would cut this one short before its own quitter had counted down.
        Engine::Application::ResetQuit();
        auto& quitter = runtime.Root().Add<Testing::QuitAfter>(10);
        const std::uint64_t start = runtime.FrameCount();
        EXPECT_TRUE(driver.RunLine(line, 1)) << line << ": " << out.str();
        // The frame of the quit, and at most the one that lifts a finger still down.
        EXPECT_LE(runtime.FrameCount() - start, 12u) << line;
        EXPECT_TRUE(Engine::Application::QuitRequested()) << line;
        quitter.Destroy();
        runtime.AdvanceFrames(1);
    }
    // Tests that run later in the same process must not start with a quit already asked for.
    Engine::Application::ResetQuit();
}

TEST_F(MiningCommandsFixture, NumbersNoRunCouldHonourAreRefusedBeforeAnyFrame) {
    // Each message is a fragment to search for. Ten taps at 1e-30 a second would take 1e31
    // seconds, far above the limit of 2147483647. At 60 frames a second and two frames a tap, 30
    // taps a second is the most that fits, so 31 is refused.
    const std::pair<const char*, const char*> cases[] = {
        {"wait 1e17", "expected a number of seconds from 0 to 2147483647"},
        {"wait -1", "expected a number of seconds"},
        {"wait nan", "expected a number of seconds"},
        {"hold-block 1e300", "expected a number of seconds"},
        {"wait-until Nowhere 1e17", "expected a number of seconds"},
        {"tap-block 2147483647", "expected a whole number of taps from 0 to 100000000"},
        {"tap-until Nowhere 2147483647", "expected a whole number of taps"},
        {"tap-block 10 1e-30", "10 taps at 1e-30 a second take longer than any command may run"},
        {"tap-block 10 31", "at most 30 (a tap takes two frames)"},
        {"tap-block 10 0", "expected taps per second above 0"},
        {"frames -1", "expected a whole number of frames"},
    };
    for (const auto& [line, message] : cases) {
        // Emptied for each case, so that a message left by an earlier line cannot satisfy the
        // search.
        out.str("");
        const std::uint64_t start = runtime.FrameCount();
        EXPECT_FALSE(driver.RunLine(line, 1)) << line;
        EXPECT_NE(out.str().find(message), std::string::npos) << line << ": " << out.str();
        EXPECT_EQ(runtime.FrameCount(), start) << line;
    }
    EXPECT_EQ(presses, 0);
}

TEST_F(MiningCommandsFixture, WaitUntilRunsFramesInRealTimeUntilTheNodeShows) {
    auto& later = screen->Add<Engine::Node>("Later");
    later.SetActive(false);
    // Work done on another thread, answered a little later in real time (as the network is).
    std::thread answer([this, &later] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The node is changed by the runtime when it runs the posted call, not by this thread
        // while frames are running.
        runtime.Post([&later] { later.SetActive(true); });
    });
    const auto start = std::chrono::steady_clock::now();
    // For a wait of 0.3 s the bound below allows (0.3 + 0.1) * 60 = 24 frames.
    const std::uint64_t frames = runtime.FrameCount();
    // EXPECT and not ASSERT: returning here would destroy a thread that is not yet joined, which
    // ends the whole process.
    EXPECT_TRUE(driver.RunLine("wait-until CaveScreen/Later 30", 1)) << out.str();
    answer.join();
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(waited, 0.3);
    // Game time kept up with real time instead of racing ahead of the answer.
    EXPECT_LE(static_cast<double>(runtime.FrameCount() - frames) / 60.0, waited + 0.1);
    EXPECT_NE(out.str().find("ok wait-until CaveScreen/Later 30 -> after "), std::string::npos) << out.str();

    out.str("");
    EXPECT_FALSE(driver.RunLine("wait-until CaveScreen/Never 0.2", 2));
    EXPECT_NE(out.str().find("CaveScreen/Never did not show within 0.2 s"), std::string::npos) << out.str();
}

} // namespace
} // namespace Brannok
