/*
 * Plays the block commands of the script driver on a cave screen reduced to its tap area, whose
 * callbacks count presses, releases and clicks. Each RunLine call carries its command through to
 * the end, advancing the runtime as needed, so the counts can be compared straight after it.
 */
#include "app/MiningCommands.h"

#include <sstream>

#include <gtest/gtest.h>

#include "app/ScriptDriver.h"
#include "platform/engine/Runtime.h"
#include "ui/cave/UIBlockTapArea.h"

namespace Brannok {
namespace {

// A cave screen holding only its tap area, counting what reaches it and in which frame.
struct MiningCommandsFixture : ::testing::Test {
    Engine::Runtime runtime{true};
    std::ostringstream out;
    ScriptDriver driver{runtime, nullptr, out};
    Engine::Node* screen = nullptr;
    int presses = 0, releases = 0, clicks = 0;
    std::vector<std::uint64_t> clickFrames;
    // Times on the runtime's clock, so a hold is measured in game time and not in real time.
    double pressedAt = 0, releasedAt = 0;

    MiningCommandsFixture() {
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
        // Lets the new nodes go through a frame before the first command looks for them.
        runtime.AdvanceFrames(1);
    }
};

TEST_F(MiningCommandsFixture, TapsGoThroughTheInputOnePerFrame) {
    ASSERT_TRUE(driver.RunLine("tap-block 5", 1)) << out.str();
    EXPECT_EQ(presses, 5);
    EXPECT_EQ(releases, 5);
    ASSERT_EQ(clicks, 5);
    for (std::size_t i = 1; i < clickFrames.size(); ++i) {
        // Neighbouring taps must be exactly one frame apart, for example frames 7, 8 and 9.
        EXPECT_EQ(clickFrames[i], clickFrames[i - 1] + 1);
    }
    // Without a number the command taps once, taking the total from 5 to 6.
    ASSERT_TRUE(driver.RunLine("tap-block", 2));
    EXPECT_EQ(clicks, 6);
}

TEST_F(MiningCommandsFixture, HoldKeepsThePressForTheSeconds) {
    ASSERT_TRUE(driver.RunLine("hold-block 1.5", 1)) << out.str();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    // The tolerance allows for press and release falling on whole frames.
    EXPECT_NEAR(releasedAt - pressedAt, 1.5, 0.05);
}

TEST_F(MiningCommandsFixture, FailsWhenTheBlockCannotBeTapped) {
    EXPECT_FALSE(driver.RunLine("tap-block many", 1));
    EXPECT_FALSE(driver.RunLine("hold-block", 2));
    screen->SetActive(false);
    EXPECT_FALSE(driver.RunLine("tap-block 1", 3));
    EXPECT_NE(out.str().find("the cave screen is not shown"), std::string::npos);
    // Covers all three failures: neither the bad arguments nor the hidden screen let a press
    // through.
    EXPECT_EQ(presses, 0);
}

} // namespace
} // namespace Brannok
