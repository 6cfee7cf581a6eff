/*
 * Draws from seeded Random objects and checks the limits of the results: float ranges include both
 * ends, int ranges leave out the upper one. Fixed seeds make each run draw the same numbers, so
 * the loops cannot pass one day and fail the next.
 */
#include "platform/engine/Random.h"

#include <cmath>

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Random, FloatRangeReachesBothEnds) {
    // With ends one float step apart, a draw can only be one end or the other; both must come up.
    Random random(42);
    const float low = 1.0f;
    const float high = std::nextafter(low, 2.0f);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 1000 && !(sawLow && sawHigh); ++i) {
        const float v = random.Range(low, high);
        ASSERT_TRUE(v == low || v == high) << v;
        sawLow |= v == low;
        sawHigh |= v == high;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
}

TEST(Random, IntRangeExcludesTheUpperEnd) {
    Random random(7);
    bool sawLow = false, sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawLow |= v == 3;
        sawTop |= v == 5;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawTop);
    // An empty or reversed range returns its first argument: (4, 4) gives 4 and (5, 2) gives 5.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(Random, InsideUnitSphereStaysInsideAndSeedsRepeat) {
    Random random(3);
    for (int i = 0; i < 2000; ++i) {
        const Vec3 p = random.InsideUnitSphere();
        ASSERT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 1.0f);
    }
    Random a(99), b(99);
    for (int i = 0; i < 10; ++i) {
        ASSERT_EQ(a.Range(0.0f, 1.0f), b.Range(0.0f, 1.0f));
    }
    // Seeding in mid-sequence must leave both generators in the same state.
    a.Seed(5);
    b.Seed(5);
    EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

} // namespace
} // namespace Engine
