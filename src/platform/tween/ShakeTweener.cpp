/*
 * Draws every offset of a shake in the constructor and afterwards only interpolates between them,
 * so each loop follows the same path. Startup must run before Render, as it records the base value
 * the offsets are added to.
 */
#include "platform/tween/ShakeTweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/engine/Random.h"
#include "platform/tween/ValueTweener.h"

namespace Tween {

namespace {

constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180.0f;

float SwingAngle(const ShakeSettings& settings, Engine::Random& random, int index, float previous) {
    const float spread = std::clamp(settings.randomness, 0.0f, 180.0f) *
                         (settings.mode == ShakeRandomness::Harmonic ? 0.5f : 1.0f);
    // One axis alternates around 0 and 180 degrees so every swing really reverses the value.
    if (settings.singleAxis) {
        // Half the spread to each side is at most 90 degrees, so the cosine cannot change sign. A
        // spread of 90 puts odd swings between 135 and 225 degrees.
        return static_cast<float>(index % 2) * 180.0f + random.Range(-spread * 0.5f, spread * 0.5f);
    }
    if (index == 0) {
        return random.Range(0.0f, 360.0f);
    }
    return previous + 180.0f + random.Range(-spread, spread);
}

} // namespace

ShakeTweener::ShakeTweener(std::function<Engine::Vec2()> getter, std::function<void(Engine::Vec2)> setter,
                           const ShakeSettings& settings, Engine::Random& random)
    : Tweener(settings.duration), _getter(std::move(getter)), _setter(std::move(setter)) {
    // At least two segments leave room for one swing and the closing zero, and keep the fade's
    // division by segments - 1 valid. Vibrato 10 over 1 second gives nine swings and the zero.
    const int segments =
        std::max(2, static_cast<int>(std::lround(static_cast<float>(settings.vibrato) * settings.duration)));
    float angle = 0;
    for (int i = 0; i + 1 < segments; ++i) {
        angle = SwingAngle(settings, random, i, angle);
        // Five segments fade their four swings by 1, 0.75, 0.5 and 0.25.
        const float fade =
            settings.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments - 1) : 1.0f;
        const float radians = angle * DEG_TO_RAD;
        _waypoints.push_back({settings.strength.x * fade * std::cos(radians),
                              settings.singleAxis ? 0.0f : settings.strength.y * fade * std::sin(radians)});
    }
    _waypoints.push_back({0, 0});
}

void ShakeTweener::Startup() {
    _start = _getter();
}

void ShakeTweener::Render(int loop, float loopTime) {
    const int count = static_cast<int>(_waypoints.size());
    const float along = EasedProgress(loop, loopTime) * static_cast<float>(count);
    // At full progress along equals count, so the clamp selects the last waypoint with fraction 1,
    // which is the zero offset.
    const int index = std::clamp(static_cast<int>(std::floor(along)), 0, count - 1);
    const Engine::Vec2 from = index == 0 ? Engine::Vec2{0, 0} : _waypoints[index - 1];
    const Engine::Vec2 offset = Interpolate(from, _waypoints[index], std::clamp(along - index, 0.0f, 1.0f));
    _setter(_start + offset);
}

} // namespace Tween
