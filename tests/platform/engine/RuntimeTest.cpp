/*
 * Drives a whole Runtime without a window and reads back what each frame did. All but one test use
 * the manual clock, where Advance turns seconds into frames of MANUAL_FRAME and carries the
 * remainder over; the other passes a frame length straight to Frame. A frame runs posted work,
 * node updates, tasks, late updates, fixed steps and end-of-frame handlers, in that order. Drawing
 * is checked through NullRenderDevice, which keeps the draw calls of the latest frame but counts
 * frames across the whole run.
 */
#include "platform/engine/Runtime.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GatedRenderDevice.h"
#include "platform/engine/Image.h"
#include "platform/engine/Input.h"
#include "platform/engine/NullRenderDevice.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Task.h"

namespace Engine {
namespace {

TEST(Runtime, CurrentIsTheNewestLivingRuntime) {
    EXPECT_EQ(Runtime::Current(), nullptr);
    {
        Runtime a(true);
        EXPECT_EQ(Runtime::Current(), &a);
        {
            Runtime b(true);
            EXPECT_EQ(Runtime::Current(), &b);
        }
        EXPECT_EQ(Runtime::Current(), &a);
    }
    EXPECT_EQ(Runtime::Current(), nullptr);
}

TEST(Runtime, ClocksFollowTheTimeScale) {
    Runtime runtime(true);
    runtime.Advance(1.0);
    EXPECT_EQ(runtime.FrameCount(), 60u);
    runtime.SetTimeScale(0.5f);
    runtime.Advance(1.0);
    // One second at full speed and one at half speed: 1.0 + 0.5 = 1.5 s of game time, against 2.0
    // s of real time.
    EXPECT_NEAR(runtime.Time(), 1.5, 1e-5);
    EXPECT_NEAR(runtime.RealtimeSinceStartup(), 2.0, 1e-5);
    EXPECT_FLOAT_EQ(runtime.DeltaTime(), Runtime::MANUAL_FRAME * 0.5f);
    EXPECT_FLOAT_EQ(runtime.UnscaledDeltaTime(), Runtime::MANUAL_FRAME);
    runtime.SetTimeScale(-3);
    EXPECT_EQ(runtime.TimeScale(), 0.0f);
    runtime.Advance(0.004); // less than a frame: kept for the next call
    EXPECT_EQ(runtime.FrameCount(), 120u);
    // 0.004 + 0.0127 = 0.0167 s, just over one frame of 1/60 s (0.01667 s).
    runtime.Advance(0.0127);
    EXPECT_EQ(runtime.FrameCount(), 121u);
}

TEST(Runtime, RealClockCapsGameTimeOfALongFrame) {
    Runtime runtime(false);
    int fixed = 0;
    auto sub = runtime.onFixedStep.Subscribe([&] { ++fixed; });
    runtime.Frame(5.0f);
    EXPECT_FLOAT_EQ(runtime.DeltaTime(), Runtime::MAX_FRAME);
    EXPECT_NEAR(runtime.RealtimeSinceStartup(), 5.0, 1e-9);
    // Fixed steps follow the capped time: 16 steps of 0.02 s make 0.32 s, where the full 5 s would
    // have run 250.
    EXPECT_EQ(fixed, 16);
}

TEST(Runtime, PostedWorkRunsOnTheMainThreadAtTheNextFrame) {
    Runtime runtime(true);
    std::vector<int> done;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) {
            runtime.Post([&done, i] { done.push_back(i); });
        }
    });
    // Joining first means that all three items are queued and that no other thread is running when
    // done is read.
    worker.join();
    EXPECT_TRUE(done.empty());
    runtime.AdvanceFrames(1);
    EXPECT_EQ(done, (std::vector<int>{0, 1, 2}));
}

// Logs its Update, so the order of one frame's stages can be read back.
class Stage : public Node {
public:
    Stage(std::vector<std::string>& log) : Node("Stage"), _log(log) {}
    void Update(float) override { _log.push_back("update"); }

private:
    std::vector<std::string>& _log;
};

Task Mark(std::vector<std::string>& log) {
    while (true) {
        co_await NextFrame();
        log.push_back("task");
    }
}

TEST(Runtime, FrameStagesRunInOrder) {
    Runtime runtime(true);
    std::vector<std::string> log;
    Stage& stage = runtime.Root().Add<Stage>(log);
    stage.StartTask(Mark(log));
    SubscriptionBag subs;
    subs.Add(runtime.onLateUpdate.Subscribe([&](float) { log.push_back("late"); }));
    subs.Add(runtime.onFixedStep.Subscribe([&] { log.push_back("fixed"); }));
    subs.Add(runtime.onEndOfFrame.Subscribe([&] { log.push_back("end"); }));
    runtime.Post([&] { log.push_back("posted"); });
    runtime.AdvanceFrames(2);
    // A frame of 1/60 s is shorter than the fixed step of 0.02 s, so the first frame has no fixed
    // entry and the second, at 0.033 s in total, has one. Posted work runs once.
    EXPECT_EQ(log, (std::vector<std::string>{"posted", "update", "task", "late", "end", "update", "task",
                                             "late", "fixed", "end"}));
}

// Three images, the middle one in a SortingOrder layer and a half-transparent group.
TEST(Runtime, RenderDrawsLayersLastAppliesAlphaAndClips) {
    Runtime runtime(true);
    NullRenderDevice device;
    runtime.SetRenderDevice(&device);
    runtime.SetClearColor({0.1f, 0.2f, 0.3f, 1});
    Node& canvas = runtime.Root().Add<Node>("Canvas");
    canvas.StretchToParent();
    Image& a = canvas.Add<Image>("A");
    Image& b = canvas.Add<Image>("B");
    Image& c = canvas.Add<Image>("C");
    a.SetColor({1, 0, 0, 1});
    b.SetColor({0, 1, 0, 1});
    c.SetColor({0, 0, 1, 1});
    // B is drawn after C although it was added before it, and its group halves its alpha from 1 to
    // 0.5.
    b.SortingOrder = 1;
    b.AddCanvasGroup().SetAlpha(0.5f);
    canvas.Add<Image>("Hidden").SetActive(false);
    runtime.AdvanceFrames(1);
    ASSERT_EQ(device.DrawCallCount(), 3);
    EXPECT_EQ(device.Calls()[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(device.Calls()[1].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(device.Calls()[2].color, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(device.ClearColor(), (Color{0.1f, 0.2f, 0.3f, 1}));

    ScrollView& view = canvas.Add<ScrollView>("View");
    view.Size = {100, 100};
    view.Content().Add<Image>("Item");
    runtime.AdvanceFrames(1);
    ASSERT_EQ(device.DrawCallCount(), 4);
    EXPECT_EQ(device.Calls()[2].clip, (Rect{-50, -50, 100, 100})); // the item, before the layer
    // The empty Rect stands for no clip: B lies outside the scroll view.
    EXPECT_EQ(device.Calls()[3].clip, (Rect{}));
    EXPECT_EQ(device.FrameCount(), 2);
}

// Counts its Layout() calls.
class LaidOut : public Node {
public:
    LaidOut() : Node("LaidOut") {}
    void Layout() override { ++layouts; }
    int layouts = 0;
};

TEST(Runtime, FramesNobodySeesAreNeitherLaidOutNorDrawn) {
    Runtime runtime(true);
    NullRenderDevice screen;
    GatedRenderDevice gated(screen);
    runtime.SetRenderDevice(&gated);
    LaidOut& node = runtime.Root().Add<LaidOut>();
    node.Add<Image>("Picture");
    runtime.AdvanceFrames(3);
    // The gate starts closed, so three frames pass without a layout or a draw.
    EXPECT_EQ(node.layouts, 0);
    EXPECT_EQ(screen.FrameCount(), 0);
    runtime.GetInput().PointerDown(0, {0, 0}); // queued input is hit tested where the nodes are now
    runtime.AdvanceFrames(1);
    EXPECT_EQ(node.layouts, 1);
    gated.SetDrawing(true); // a screenshot is pending
    // Called directly so that no frame advances; with the gate open, Render lays out and draws by
    // itself.
    runtime.Render();
    EXPECT_EQ(node.layouts, 2);
    EXPECT_EQ(screen.FrameCount(), 1);
    EXPECT_EQ(screen.DrawCallCount(), 1);
}

TEST(Runtime, WhatAnOpaqueFullCanvasPictureCoversIsNotDrawn) {
    Runtime runtime(true);
    NullRenderDevice device;
    runtime.SetRenderDevice(&device);
    Node& canvas = runtime.Root().Add<Node>("Canvas");
    canvas.Size = {720, 1280};
    canvas.Add<Image>("Below").SetColor({1, 0, 0, 1});
    Image& cover = canvas.Add<Image>("Cover");
    cover.StretchToParent();
    cover.SetColor({0, 1, 0, 0.5f});
    canvas.Add<Image>("Above").SetColor({0, 0, 1, 1});
    runtime.AdvanceFrames(1);
    EXPECT_EQ(device.DrawCallCount(), 3); // a see-through cover hides nothing
    cover.SetColor({0, 1, 0, 1});
    runtime.AdvanceFrames(1);
    // Now opaque, the cover removes only Below, which comes before it in draw order; Above is
    // still drawn.
    ASSERT_EQ(device.DrawCallCount(), 2);
    EXPECT_EQ(device.Calls()[0].color, (Color{0, 1, 0, 1}));
    // For a stretched node Size is added to the parent's size: 720 - 2 = 718 wide. The strips left
    // open on either side bring Below back.
    cover.Size = {-2, 0}; // one unit short of the left and right edges
    runtime.AdvanceFrames(1);
    EXPECT_EQ(device.DrawCallCount(), 3);
}

} // namespace
} // namespace Engine
