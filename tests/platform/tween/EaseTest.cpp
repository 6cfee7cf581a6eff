#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

using Tween::Ease;
using Tween::EvaluateEase;

TEST(Ease, KnownValuesAtStartMiddleAndEnd) {
    struct Case {
        Ease ease;
        const char* name;
        float middle;
    };
    const Case cases[] = {
        {Ease::Linear, "Linear", 0.5f},
        {Ease::InSine, "InSine", 0.2928932f},
        {Ease::OutSine, "OutSine", 0.7071068f},
        {Ease::InOutSine, "InOutSine", 0.5f},
        {Ease::InQuad, "InQuad", 0.25f},
        {Ease::OutQuad, "OutQuad", 0.75f},
        {Ease::InOutQuad, "InOutQuad", 0.5f},
        {Ease::InCubic, "InCubic", 0.125f},
        {Ease::OutCubic, "OutCubic", 0.875f},
        {Ease::InOutCubic, "InOutCubic", 0.5f},
        {Ease::OutBack, "OutBack", 1.0876975f},
        {Ease::InBounce, "InBounce", 0.234375f},
        {Ease::OutBounce, "OutBounce", 0.765625f},
        {Ease::InOutBounce, "InOutBounce", 0.5f},
        {Ease::Flash, "Flash", 0.5f},
        {Ease::InFlash, "InFlash", 0.8535534f},
        {Ease::OutFlash, "OutFlash", 0.1464466f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EvaluateEase(c.ease, 0), 0) << c.name;
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.middle, 1e-5f) << c.name;
        EXPECT_EQ(EvaluateEase(c.ease, 1), 1) << c.name;
    }
}

TEST(Ease, ShapesBetweenTheEnds) {
    // A flash reaches the target after a third, is back at the start after two thirds.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 1.0f / 3), 1, 1e-5f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 2.0f / 3), 0, 1e-5f);
    // Bounces touch the target at the end of each hop.
    EXPECT_NEAR(EvaluateEase(Ease::OutBounce, 1 / 2.75f), 1, 1e-5f);
    EXPECT_NEAR(EvaluateEase(Ease::OutBounce, 2 / 2.75f), 1, 1e-5f);
    // OutBack overshoots, then settles.
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f), 1);
    // Progress outside 0..1 is clamped to the ends.
    EXPECT_EQ(EvaluateEase(Ease::OutBack, 1.5f), 1);
    EXPECT_EQ(EvaluateEase(Ease::InSine, -0.5f), 0);
}
