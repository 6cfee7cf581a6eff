/*
 * Runs coroutine tasks on a node under the manual clock and compares a log of their steps with the
 * frame on which each should happen. StartTask runs a task at once up to its first wait; after
 * that the runtime resumes it at the stage its awaiter names. The node owns its tasks: hiding it,
 * hiding a parent or destroying it frees their frames, including those of awaited children. Tasks
 * hold references to the test's locals, so these have to outlive every resume.
 */
#include "platform/engine/Task.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"

namespace Engine {
namespace {

// A runtime on the manual clock with one node to own tasks, and a log of what the tasks did.
struct TaskFixture : ::testing::Test {
    Runtime runtime{true};
    Node& owner = runtime.Root().Add<Node>("Owner");
    std::vector<std::string> steps;
};

Task WaitThenMark(std::vector<std::string>& steps, float seconds, bool realtime) {
    steps.push_back("start");
    // Wait counts game time, which the time scale slows; WaitRealtime ignores the scale.
    co_await (realtime ? WaitRealtime(seconds) : Wait(seconds));
    steps.push_back("done");
}

struct ClockCase {
    float timeScale;
    bool realtime;
    int framesBeforeDone; // frames of 1/60 s until a 0.5 s wait ends
};

class TaskClockTest : public TaskFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(TaskClockTest, HalfSecondWaitEndsOnTheRightFrame) {
    const ClockCase c = GetParam();
    runtime.SetTimeScale(c.timeScale);
    owner.StartTask(WaitThenMark(steps, 0.5f, c.realtime));
    ASSERT_EQ(steps, std::vector<std::string>{"start"}); // runs at once up to its first wait
    // A negative count marks a wait that never ends: game time stands still at scale 0, so 600
    // frames must leave the task waiting.
    if (c.framesBeforeDone < 0) {
        runtime.AdvanceFrames(600);
        EXPECT_EQ(steps.size(), 1u);
        EXPECT_EQ(owner.RunningTaskCount(), 1);
        return;
    }
    // Stops one frame short, so a wait that ends early fails as surely as one that ends late.
    runtime.AdvanceFrames(c.framesBeforeDone - 1);
    EXPECT_EQ(steps.size(), 1u);
    runtime.AdvanceFrames(1);
    EXPECT_EQ(steps.back(), "done");
    EXPECT_EQ(owner.RunningTaskCount(), 0);
}

// 0.5 s is 30 frames of 1/60 s; at scale 0.5 game time needs twice as many, 60.
INSTANTIATE_TEST_SUITE_P(Scales, TaskClockTest,
                         ::testing::Values(ClockCase{1.0f, false, 30}, ClockCase{0.5f, false, 60},
                                           ClockCase{0.0f, false, -1}, ClockCase{0.5f, true, 30},
                                           ClockCase{0.0f, true, 30}));

Task FrameAndFixed(std::vector<std::string>& steps, Runtime& runtime) {
    co_await NextFrame();
    steps.push_back("frame " + std::to_string(runtime.FrameCount()));
    // A wait of zero still gives up the rest of this pass and resumes on the next frame.
    co_await Wait(0);
    steps.push_back("frame " + std::to_string(runtime.FrameCount()));
    co_await FixedStep();
    steps.push_back("fixed " + std::to_string(runtime.FrameCount()));
    co_await FixedStep();
    steps.push_back("fixed " + std::to_string(runtime.FrameCount()));
    co_await EndOfFrame();
    steps.push_back("end " + std::to_string(runtime.FrameCount()));
    co_await EndOfFrame();
    steps.push_back("end " + std::to_string(runtime.FrameCount()));
}

TEST_F(TaskFixture, FrameFixedStepAndEndOfFrameWaitsEachMoveOnePass) {
    owner.StartTask(FrameAndFixed(steps, runtime));
    runtime.AdvanceFrames(1);
    // Frames of 1/60 s hold less than a fixed step of 0.02 s: frame 1 has none, frames 2 and 3 one each.
    EXPECT_EQ(steps, (std::vector<std::string>{"frame 1"}));
    runtime.AdvanceFrames(1);
    // Fixed steps run after tasks within a frame, so the wait begun in frame 2 is met in frame 2.
    EXPECT_EQ(steps, (std::vector<std::string>{"frame 1", "frame 2", "fixed 2"}));
    runtime.AdvanceFrames(2);
    // The second wait of each kind needs a new pass: the next fixed step falls in frame 3 and the
    // next frame end in frame 4.
    EXPECT_EQ(steps,
              (std::vector<std::string>{"frame 1", "frame 2", "fixed 2", "fixed 3", "end 3", "end 4"}));
}

TEST_F(TaskFixture, FixedStepsFollowGameTime) {
    int fixed = 0;
    auto counter = runtime.onFixedStep.Subscribe([&] { ++fixed; });
    runtime.Advance(1.0);
    EXPECT_EQ(fixed, 50);
    runtime.SetTimeScale(0.5f);
    runtime.Advance(1.0);
    // Half speed gives 0.5 s of game time, or 25 more steps of 0.02 s: 50 + 25 = 75.
    EXPECT_EQ(fixed, 75);
    runtime.SetTimeScale(0);
    runtime.Advance(1.0);
    EXPECT_EQ(fixed, 75);
}

Task UntilFlag(std::vector<std::string>& steps, const bool& flag) {
    // A named local stays in the coroutine frame while the task is suspended.
    auto isSet = [&flag] { return flag; };
    co_await WaitUntil(isSet);
    steps.push_back("flag");
}

TEST_F(TaskFixture, WaitUntilChecksFromTheNextFrameOn) {
    bool flag = true;
    owner.StartTask(UntilFlag(steps, flag));
    EXPECT_TRUE(steps.empty()); // already true, still waits for the next frame
    flag = false;
    runtime.AdvanceFrames(3);
    EXPECT_TRUE(steps.empty());
    flag = true;
    runtime.AdvanceFrames(1);
    EXPECT_EQ(steps, std::vector<std::string>{"flag"});
}

// The name is taken by value so that the suspended frame owns its own string.
Task Child(std::vector<std::string>& steps, std::string name) {
    steps.push_back(name + " begins");
    co_await Wait(0.1f);
    steps.push_back(name + " ends");
}

Task Parent(std::vector<std::string>& steps) {
    co_await Child(steps, "a");
    steps.push_back("between");
    co_await Child(steps, "b");
    steps.push_back("parent ends");
}

TEST_F(TaskFixture, AwaitedChildrenRunInSequence) {
    owner.StartTask(Parent(steps));
    EXPECT_EQ(steps, std::vector<std::string>{"a begins"});
    runtime.Advance(0.1);
    // Parent resumes in the same frame in which its child ends, so b begins without a frame
    // between them.
    EXPECT_EQ(steps, (std::vector<std::string>{"a begins", "a ends", "between", "b begins"}));
    runtime.Advance(0.1);
    EXPECT_EQ(steps.back(), "parent ends");
    EXPECT_EQ(owner.RunningTaskCount(), 0);
}

Task Throws() {
    co_await NextFrame();
    throw std::runtime_error("broken step");
}

Task CatchesChild(std::vector<std::string>& steps) {
    try {
        // The child's exception is rethrown here, at the await.
        co_await Throws();
    } catch (const std::runtime_error& e) {
        steps.push_back(e.what());
    }
}

TEST_F(TaskFixture, ChildExceptionReachesTheParentAndUncaughtOnesAreLogged) {
    owner.StartTask(CatchesChild(steps));
    LogCapture log;
    // Nothing awaits this one, so its exception ends in the log and the runtime keeps going.
    owner.StartTask(Throws());
    runtime.AdvanceFrames(1);
    EXPECT_EQ(steps, std::vector<std::string>{"broken step"});
    EXPECT_TRUE(log.Contains("task failed: broken step"));
    EXPECT_EQ(owner.RunningTaskCount(), 0);
}

// Records whether its frame was destroyed, to prove stopped tasks free their locals.
struct Flag {
    explicit Flag(bool& destroyed) : _destroyed(destroyed) {}
    ~Flag() { _destroyed = true; }
    bool& _destroyed;
};

Task Forever(std::vector<std::string>& steps, bool& destroyed) {
    Flag flag(destroyed);
    while (true) {
        co_await Wait(0.05f);
        steps.push_back("tick");
    }
}

// Adds a level, so that stopping the task has to free the child frame through its parent.
Task ParentOfForever(std::vector<std::string>& steps, bool& destroyed) {
    co_await Forever(steps, destroyed);
}

TEST_F(TaskFixture, HidingTheOwnerStopsTasksAndFreesChildFrames) {
    bool destroyed = false;
    Node& child = owner.Add<Node>("Child");
    child.StartTask(ParentOfForever(steps, destroyed));
    runtime.Advance(0.1);
    const std::size_t ticks = steps.size();
    EXPECT_GT(ticks, 0u);
    // Hides the parent of the node that runs the task; the stop has to reach down the tree.
    owner.SetActive(false);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(child.RunningTaskCount(), 0);
    owner.SetActive(true);
    runtime.Advance(0.5);
    EXPECT_EQ(steps.size(), ticks); // showing again does not bring the task back
}

TEST_F(TaskFixture, DestroyingTheOwnerStopsItsTasksAtTheEndOfTheFrame) {
    bool destroyed = false;
    Node& doomed = owner.Add<Node>("Doomed");
    doomed.StartTask(Forever(steps, destroyed));
    doomed.Destroy();
    // Destroy only marks the node: its task stays alive until the frame ends.
    EXPECT_FALSE(destroyed);
    runtime.AdvanceFrames(1);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(owner.Find("Doomed"), nullptr);
    EXPECT_TRUE(owner.Children().empty());
}

Task HidesItsOwnNode(std::vector<std::string>& steps, Node& self) {
    co_await NextFrame();
    // The task is running at this moment, so its frame cannot be freed yet; it goes on to the next
    // wait and is dropped there.
    self.SetActive(false);
    steps.push_back("after hide");
    co_await NextFrame();
    steps.push_back("never");
}

Task DestroysItsOwnNode(std::vector<std::string>& steps, Node& self) {
    co_await NextFrame();
    self.Destroy();
    steps.push_back("after destroy");
    co_await NextFrame();
    steps.push_back("never");
}

TEST_F(TaskFixture, TaskStoppingItsOwnNodeEndsAtItsNextWait) {
    Node& a = owner.Add<Node>("A");
    Node& b = owner.Add<Node>("B");
    a.StartTask(HidesItsOwnNode(steps, a));
    b.StartTask(DestroysItsOwnNode(steps, b));
    runtime.AdvanceFrames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"after hide", "after destroy"}));
    EXPECT_EQ(a.RunningTaskCount(), 0);
    EXPECT_EQ(owner.Find("B"), nullptr);
}

TEST_F(TaskFixture, TaskOnAnInactiveNodeNeverRuns) {
    owner.SetActive(false);
    LogCapture log;
    owner.StartTask(WaitThenMark(steps, 0, false));
    runtime.AdvanceFrames(2);
    // Not even the start entry, which comes before the first wait, may appear.
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(owner.RunningTaskCount(), 0);
    EXPECT_TRUE(log.Contains("task not started: node Root/Owner is inactive"));
}

} // namespace
} // namespace Engine
