/*
 * Measures how long an icon flight takes by stepping frames until its landing callback fires.
 * Usual motion takes the burst plus the flight, while reduced motion drops the burst and shortens
 * the flight.
 */
#include "ui/widgets/FlyingIcons.h"

#include <gtest/gtest.h>

#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "ui/MotionSettings.h"

namespace Brannok::UI {
namespace {

// Seconds until a flight from the centre to a corner lands, with or without reduced motion.
double LandingTime(bool reduced) {
    MotionSettings::SetReduced(reduced);
    Engine::Runtime runtime(true);
    Engine::Node& layer = runtime.Root().Add<Engine::Node>("Layer");
    layer.Size = {720, 1280};
    Engine::Random random(3);
    bool landed = false;
    FlyingIcons::Fly(layer, nullptr, {40, 40}, {0, 0}, {300, 600}, random, [&] { landed = true; });
    double seconds = 0;
    // If the icon never lands, the loop gives up after about 5 seconds, and that result fails the
    // comparison.
    while (!landed && seconds < 5) {
        runtime.AdvanceFrames(1);
        seconds += 1.0 / 60;
    }
    // The setting is shared by the whole process, so it is put back for whatever runs next.
    MotionSettings::SetReduced(false);
    return seconds;
}

TEST(FlyingIconsTest, ReducedMotionFliesStraightThereInAShortTime) {
    const double usual = LandingTime(false);
    const double reduced = LandingTime(true);
    // The tolerance of 0.05 seconds equals three frames of 1/60.
    EXPECT_NEAR(usual, FlyingIcons::BURST_TIME + FlyingIcons::FLIGHT_TIME, 0.05);
    EXPECT_NEAR(reduced, FlyingIcons::FLIGHT_TIME * MotionSettings::REDUCED_TIME_SCALE, 0.05);
}

} // namespace
} // namespace Brannok::UI
