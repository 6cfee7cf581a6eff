#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/tween/Tweener.h"

namespace Engine {
class Random;
} // namespace Engine

namespace Tween {

// How freely a shake picks its next direction.
enum class ShakeRandomness {
    Full,     // each swing turns roughly around, off by up to the randomness in degrees
    Harmonic, // swings stay closer to a regular back and forth (half the spread)
};

// What a shake looks like.
struct ShakeSettings {
    // Seconds the shake lasts.
    float duration = 1;
    // Largest offset on each axis.
    Engine::Vec2 strength{1, 1};
    // Swings per second.
    int vibrato = 10;
    // Spread of each swing's direction, in degrees (0..180).
    float randomness = 90;
    // True shrinks the swings to nothing by the end.
    bool fadeOut = true;
    // How regular the swings are.
    ShakeRandomness mode = ShakeRandomness::Full;
    // True shakes one number (a rotation) back and forth instead of a 2-D point.
    bool singleAxis = false;
};

// Shakes a 2-D value around where it was when the shake started, through offsets drawn once when the
// shake is made, and puts it back exactly there at the end.
class ShakeTweener : public Tweener {
public:
    // Draws the swings from random; getter and setter reach the shaken value.
    ShakeTweener(std::function<Engine::Vec2()> getter, std::function<void(Engine::Vec2)> setter,
                 const ShakeSettings& settings, Engine::Random& random);

    // The offsets the shake passes through in order; the last is always zero.
    const std::vector<Engine::Vec2>& Waypoints() const { return _waypoints; }

protected:
    // Remembers the value the shake swings around.
    void Startup() override;
    // Sets the start value plus the offset between the two waypoints around this time.
    void Render(int loop, float loopTime) override;

private:
    std::function<Engine::Vec2()> _getter;
    std::function<void(Engine::Vec2)> _setter;
    std::vector<Engine::Vec2> _waypoints;
    Engine::Vec2 _start;
};

} // namespace Tween
