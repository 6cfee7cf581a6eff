/*
 * Turns linear progress into eased progress with stateless formulas. EvaluateEase settles both
 * ends first and then picks the formula; the bounce and flash variants reuse one helper each, by
 * mirroring or bending the time they pass to it.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tween {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
// How far OutBack runs past its target before settling (the usual 10% overshoot).
constexpr float BACK_OVERSHOOT = 1.70158f;
// Strokes of a flash: up, down, up again, so the flash ends on the target.
constexpr int FLASH_STROKES = 3;

// The same parabola is used four times, shifted and raised so that neighbouring pieces meet at 1.
// The rebounds dip to 0.75, 0.9375 and 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Goes back and forth between start and target in smooth strokes, ending on the target.
float Flash(float t) {
    const float strokes = t * FLASH_STROKES;
    // OutFlash can round its bent time up to exactly 1, which would give index 3; the cap keeps
    // the last stroke, with within at 1.
    const int index = std::min(static_cast<int>(strokes), FLASH_STROKES - 1);
    const float within = strokes - static_cast<float>(index);
    const float rise = (1 - std::cos(PI * within)) * 0.5f;
    // Odd strokes run downwards: t = 0.4 gives 1.2 strokes, index 1, within 0.2, rise about 0.095
    // and a result of about 0.905.
    return index % 2 == 0 ? rise : 1 - rise;
}

} // namespace

float EvaluateEase(Ease ease, float t) {
    // Returning exact ends keeps rounding in the sine and bounce formulas out of the final value,
    // and also clamps progress outside 0..1.
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * PI * 0.5f);
    case Ease::OutSine:
        return std::sin(t * PI * 0.5f);
    case Ease::InOutSine:
        return (1 - std::cos(PI * t)) * 0.5f;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::OutBack: {
        const float u = t - 1;
        // The peak is about 1.1, reached near t = 0.58.
        return 1 + u * u * ((BACK_OVERSHOOT + 1) * u + BACK_OVERSHOOT);
    }
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) * 0.5f : (1 + OutBounce(2 * t - 1)) * 0.5f;
    case Ease::Flash:
        return Flash(t);
    case Ease::InFlash:
        return Flash(t * t);
    case Ease::OutFlash:
        return Flash(1 - (1 - t) * (1 - t));
    }
    return t;
}

} // namespace Tween
