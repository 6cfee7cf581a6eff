/*
 * Covers the general behaviour of tweens on the detached manager: delay, easing, loops, killing,
 * completing, pausing and time scale, then the factories that drive node properties. A Probe
 * supplies a plain number and counts the callbacks, and the tests step time by hand and compare
 * the value with one worked out from the elapsed time. Steps are mostly quarters and halves of a
 * second, which floats hold exactly, so many comparisons can be exact.
 */
#include <vector>

#include "TweenFixture.h"
#include "platform/engine/Node.h"
#include "platform/tween/Tween.h"

using Tween::LoopType;

namespace {

// A plain number under tween, with counters of what the tween reported.
struct Probe {
    float value = 0;
    int completed = 0;
    int killed = 0;

    Tween::TweenHandle Value(float from, float to, float duration) {
        return Tween::Value(from, to, duration, [this](float v) { value = v; })
            ->OnComplete([this] { ++completed; })
            ->OnKill([this] { ++killed; });
    }
    // The start is not passed in but read through the getter, so the tween sets out from whatever
    // value holds at that moment.
    Tween::TweenHandle To(float to, float duration) {
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, to, duration);
    }
};

} // namespace

TEST_F(TweenTest, DelayThenEasedProgressThenCompletes) {
    Probe probe;
    probe.value = -1;
    auto tween = probe.Value(0, 10, 1)->SetDelay(0.5f)->SetEase(Tween::Ease::InQuad);
    Run(0.25f);
    EXPECT_EQ(probe.value, -1) << "nothing happens during the delay";
    // The clock is now at 1.0 s, and this step crosses the end of the delay at 0.5 s. The
    // remaining 0.5 s must count as progress: InQuad gives 0.5 * 0.5 = 0.25, hence 2.5.
    Run(0.75f);
    EXPECT_FLOAT_EQ(probe.value, 2.5f);
    EXPECT_TRUE(tween->IsPlaying());
    Run(0.5f);
    EXPECT_EQ(probe.value, 10);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(probe.completed, 1);
    EXPECT_EQ(probe.killed, 1);
    // An extra step after the end shows that completion is not reported twice.
    Run(1);
    EXPECT_EQ(probe.completed, 1);
    EXPECT_EQ(Tween::TweenManager::Current().ActiveCount(), 0);
}

TEST_F(TweenTest, LoopsRestartYoyoIncrementalAndForever) {
    struct Case {
        LoopType type;
        int loops;
        float time;
        float expected;
        bool active;
    };
    // The tween runs from 0 to 10 in one second per cycle. Yoyo with 2 loops at 1.25 s is a
    // quarter into the way back, so 7.5; Incremental at 1.5 s has 10 from the first cycle plus 5,
    // so 15. Endless Yoyo at 11.25 s is in its twelfth cycle, a backward one, so 7.5 again.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.5f, 5, true},       {LoopType::Restart, 3, 2.25f, 2.5f, true},
        {LoopType::Restart, 3, 3.5f, 10, false},     {LoopType::Yoyo, 2, 1.25f, 7.5f, true},
        {LoopType::Yoyo, 2, 2.5f, 0, false},         {LoopType::Yoyo, 3, 4, 10, false},
        {LoopType::Incremental, 3, 1.5f, 15, true},  {LoopType::Incremental, 3, 5, 30, false},
        {LoopType::Restart, -1, 10.25f, 2.5f, true}, {LoopType::Yoyo, -1, 11.25f, 7.5f, true},
    };
    for (const Case& c : cases) {
        Probe probe;
        auto tween = probe.To(10, 1)->SetLoops(c.loops, c.type);
        // The times are multiples of 0.25, so the division is exact and the cast loses nothing:
        // 2.25 s gives 9 steps.
        Run(0.25f, static_cast<int>(c.time / 0.25f));
        EXPECT_FLOAT_EQ(probe.value, c.expected)
            << "type " << int(c.type) << " loops " << c.loops << " t " << c.time;
        EXPECT_EQ(tween->IsActive(), c.active)
            << "type " << int(c.type) << " loops " << c.loops << " t " << c.time;
        // Some cases are still playing here, two of them endless. They have to stop before the
        // probe their setter writes to goes out of scope.
        tween->Kill();
    }
}

TEST_F(TweenTest, KillStopsInPlaceWhileCompleteJumpsToTheEnd) {
    Probe killed, completed, killedCompleting;
    auto a = killed.Value(0, 8, 1);
    auto b = completed.Value(0, 8, 1);
    auto c = killedCompleting.Value(0, 8, 1);
    Run(0.25f);
    a->Kill();
    b->Complete();
    c->Kill(true);
    for (auto* tween : {a.get(), b.get(), c.get()}) {
        EXPECT_FALSE(tween->IsActive());
    }
    Run(1);
    // Completing a tween that has already ended must do nothing: the killed one stays at 2, a
    // quarter of 8, and the completed one still counts a single completion.
    a->Complete();
    b->Complete();
    EXPECT_EQ(killed.value, 2);
    EXPECT_EQ(killed.completed, 0);
    EXPECT_EQ(killed.killed, 1);
    for (const Probe* p : {&completed, &killedCompleting}) {
        EXPECT_EQ(p->value, 8);
        EXPECT_EQ(p->completed, 1);
        EXPECT_EQ(p->killed, 1);
    }
}

TEST_F(TweenTest, CompleteBeforeStartAndOnEndlessLoops) {
    Probe early;
    // Completed inside its 5 s delay, before any step, the tween must still write its end value
    // and report completion.
    early.Value(3, 4, 1)->SetDelay(5)->Complete();
    EXPECT_EQ(early.value, 4);
    EXPECT_EQ(early.completed, 1);

    // Looping for ever: completing finishes the cycle under way (a backward yoyo cycle ends at the start).
    Probe endless;
    auto tween = endless.Value(0, 10, 1)->SetLoops(-1, LoopType::Yoyo);
    // Five quarters make 1.25 s, so the tween is in its second cycle, on the way from 10 back to
    // 0.
    Run(0.25f, 5);
    tween->Complete();
    EXPECT_EQ(endless.value, 0);
    EXPECT_EQ(endless.completed, 1);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, TimeScaleIndependenceAndPause) {
    Probe scaled, unscaled, paused;
    scaled.Value(0, 1, 1);
    unscaled.Value(0, 1, 1)->SetUpdate(true);
    auto held = paused.Value(0, 1, 1);
    Run(0.25f);
    held->Pause();
    EXPECT_FALSE(held->IsPlaying());
    // The first argument is the scaled time and the second the unscaled time. The scaled tween
    // keeps its 0.25, while the unscaled one goes from 0.25 to 0.75.
    Tween::TweenManager::Current().Step(0, 0.5f);
    EXPECT_EQ(scaled.value, 0.25f);
    EXPECT_EQ(unscaled.value, 0.75f);
    EXPECT_EQ(paused.value, 0.25f);
    // The held tween goes on from 0.25 to 0.5, so the time spent paused is not made up.
    held->Play();
    Run(0.25f);
    EXPECT_EQ(paused.value, 0.5f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Engine::Node node("n");
    node.AnchoredPosition = {0, 0};
    Tween::AnchorMove(node, {100, 50}, 1)->SetDelay(1);
    // The node is moved during the delay, and the tween must start from here. Half way gives 20 +
    // 80 / 2 = 60 and 10 + 40 / 2 = 30.
    node.AnchoredPosition = {20, 10};
    Run(1.5f);
    EXPECT_FLOAT_EQ(node.AnchoredPosition.x, 60);
    EXPECT_FLOAT_EQ(node.AnchoredPosition.y, 30);
}

TEST_F(TweenTest, DesignerCurveEasesAndCallbacksMayStartNewTweens) {
    Probe probe;
    // A curve over 0..2 is read across the whole tween: half way through reads the curve at 1.
    Tween::AnimationCurve curve({{0, 0, 0, 0}, {1, 0.8f, 0, 0}, {2, 1, 0, 0}});
    Probe follower;
    probe.Value(0, 10, 1)->SetEase(curve)->OnComplete([&follower] { follower.Value(0, 1, 1); });
    Run(0.5f);
    // The curve's key at 1 holds 0.8, which on the range 0 to 10 gives 8.
    EXPECT_FLOAT_EQ(probe.value, 8);
    Run(0.5f);
    EXPECT_EQ(probe.value, 10);
    EXPECT_EQ(follower.value, 0) << "a tween made in a callback waits for the next step";
    Run(0.5f);
    EXPECT_EQ(follower.value, 0.5f);
}

TEST_F(TweenTest, NodeFactoriesDriveTheirProperties) {
    Engine::Node node("n");
    Tween::Scale(node, 3, 1);
    Tween::Rotate(node, 360, 1);
    Tween::Size(node, {200, 300}, 1);
    Tween::AnchorMoveY(node, 40, 1);
    Run(0.5f);
    EXPECT_EQ(node.Scale, (Engine::Vec2{2, 2}));
    EXPECT_EQ(node.Rotation, 180);
    // Half way between the node's initial 100 by 100 and the target.
    EXPECT_EQ(node.Size, (Engine::Vec2{150, 200}));
    EXPECT_EQ(node.AnchoredPosition, (Engine::Vec2{0, 20}));
}

TEST_F(TweenTest, AnchorJumpArcsAndLandsExactly) {
    Engine::Node node("n");
    node.AnchoredPosition = {10, 20};
    Tween::AnchorJump(node, {30, 60}, 35, 2, 1);
    // Two hops share one second, so a hop peaks at 0.25 s. The straight line from 20 to 60 is then
    // at 30, and the full jump height of 35 comes on top.
    Run(0.25f); // middle of the first hop
    EXPECT_FLOAT_EQ(node.AnchoredPosition.x, 15);
    EXPECT_FLOAT_EQ(node.AnchoredPosition.y, 30 + 35);
    Run(0.25f); // first landing
    EXPECT_NEAR(node.AnchoredPosition.y, 40, 1e-4f);
    Run(0.5f);
    EXPECT_EQ(node.AnchoredPosition, (Engine::Vec2{30, 60}));
}
