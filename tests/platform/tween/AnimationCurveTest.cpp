#include "platform/tween/AnimationCurve.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using Tween::AnimationCurve;
using Tween::Keyframe;

namespace {

// Three keys given out of order, with uneven segment lengths and non-zero tangents.
AnimationCurve ThreeKeyCurve() {
    return AnimationCurve({{2, 1, -1, 0.5f}, {0, 0, 0, 2}, {3, 4, 3, 0}});
}

} // namespace

TEST(AnimationCurve, PassesThroughKeysAndHoldsEndValuesOutside) {
    const AnimationCurve curve = ThreeKeyCurve();
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[0].time, 0);
    EXPECT_EQ(curve.Keys()[2].time, 3);
    for (const Keyframe& key : curve.Keys()) {
        EXPECT_FLOAT_EQ(curve.Evaluate(key.time), key.value) << "at key " << key.time;
    }
    EXPECT_FLOAT_EQ(curve.Evaluate(-5), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(100), 4);
}

TEST(AnimationCurve, BetweenKeysMatchesHandComputedHermite) {
    const AnimationCurve curve = ThreeKeyCurve();
    struct Case {
        float t;
        float expected;
    };
    // Segment [0,2] (span 2): v0 0, out 2; v1 1, in -1.
    //   t=1  (u=.5): h00 .5, h10 .125, h01 .5, h11 -.125 -> 0 + .125*2*2 + .5*1 + -.125*2*-1 = 1.25
    //   t=.5 (u=.25): h10 .140625, h01 .15625, h11 -.046875 -> .5625 + .15625 + .09375 = .8125
    // Segment [2,3] (span 1): v0 1, out .5; v1 4, in 3.
    //   t=2.5: .5*1 + .125*.5 + .5*4 + -.125*3 = 2.1875
    const Case cases[] = {{1.0f, 1.25f}, {0.5f, 0.8125f}, {2.5f, 2.1875f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-5f) << "t=" << c.t;
    }
}

TEST(AnimationCurve, HelpersAndEdgeCases) {
    const AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20);
    EXPECT_NEAR(line.Evaluate(1.5f), 12.5f, 1e-4f);
    EXPECT_NEAR(line.Evaluate(2.0f), 15.0f, 1e-4f);

    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f); // smoothstep 3u^2 - 2u^3

    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0);
    EXPECT_EQ(AnimationCurve({{0.5f, 7, 0, 0}}).Evaluate(0), 7);

    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve stepped({{0, 1, 0, inf}, {1, 5, inf, 0}});
    EXPECT_EQ(stepped.Evaluate(0.99f), 1);
    EXPECT_EQ(stepped.Evaluate(1.0f), 5);
}

TEST(AnimationCurve, BlendTakesTheFirstTimesAndMovesValuesAndTangentsTowardTheSecond) {
    const AnimationCurve first({{0, 0, 2, 2}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}});
    const AnimationCurve second({{0.1f, 1, 0, 4}, {0.9f, 3, 6, 0}});
    AnimationCurve blended;
    AnimationCurve::Blend(first, second, 0.25f, blended);
    ASSERT_EQ(blended.Keys().size(), 2u); // as many keys as the shorter curve
    EXPECT_FLOAT_EQ(blended.Keys()[0].time, 0);
    EXPECT_FLOAT_EQ(blended.Keys()[0].value, 0.25f);
    EXPECT_FLOAT_EQ(blended.Keys()[0].inTangent, 1.5f);
    EXPECT_FLOAT_EQ(blended.Keys()[0].outTangent, 2.5f);
    EXPECT_FLOAT_EQ(blended.Keys()[1].time, 0.5f);
    EXPECT_FLOAT_EQ(blended.Keys()[1].value, 1.5f);
    EXPECT_FLOAT_EQ(blended.Keys()[1].inTangent, 1.5f);

    // The blend is clamped to 0..1, and blending into a used curve replaces its keys.
    AnimationCurve::Blend(first, second, 7, blended);
    EXPECT_FLOAT_EQ(blended.Keys()[1].value, 3);
    AnimationCurve::Blend(first, first, -1, blended);
    EXPECT_EQ(blended.Keys().size(), 3u);
    EXPECT_FLOAT_EQ(blended.Evaluate(0.75f), first.Evaluate(0.75f));
}
