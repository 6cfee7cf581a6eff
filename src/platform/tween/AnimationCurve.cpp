/*
 * Evaluates keyed curves by finding the two keys around a time and running a cubic Hermite
 * polynomial between them. The lookup needs keys in time order, which the constructor sets up by
 * sorting. Blend writes keys directly and skips the sort; order still holds because the times come
 * from the first curve.
 */
#include "platform/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Tween {

namespace {

// Cubic Hermite between two keys; u runs 0..1 over the segment, tangents are slopes per unit of time.
float HermiteSegment(const Keyframe& a, const Keyframe& b, float t) {
    const float span = b.time - a.time;
    if (span <= 0) {
        return b.value;
    }
    // An infinite tangent marks a stepped key: hold the left value until the next key.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) {
        return a.value;
    }
    // Keys (0, 0) and (2, 10) with flat tangents at t = 0.5 give u = 0.25, h01 = 0.15625 and a
    // result of 1.5625.
    const float u = (t - a.time) / span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1;
    const float h10 = u3 - 2 * u2 + u;
    const float h01 = -2 * u3 + 3 * u2;
    const float h11 = u3 - u2;
    // Tangents are slopes per unit of time but the polynomial runs in u, so each is scaled by the
    // span.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float t) const {
    if (_keys.empty()) {
        return 0;
    }
    if (t <= _keys.front().time) {
        return _keys.front().value;
    }
    if (t >= _keys.back().time) {
        return _keys.back().value;
    }
    // Finds the first key strictly later than t. The two range checks above guarantee that it
    // exists and has a left neighbour.
    const auto right = std::upper_bound(_keys.begin(), _keys.end(), t,
                                        [](float time, const Keyframe& key) { return time < key.time; });
    return HermiteSegment(*(right - 1), *right, t);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // With both slopes equal to the chord's, the Hermite segment reduces to a straight line. Equal
    // times get slope 0 instead of a division by zero.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::Blend(const AnimationCurve& first, const AnimationCurve& second, float blend,
                           AnimationCurve& into) {
    const float t = std::clamp(blend, 0.0f, 1.0f);
    const std::size_t count = std::min(first._keys.size(), second._keys.size());
    into._keys.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Keyframe& a = first._keys[i];
        const Keyframe& b = second._keys[i];
        into._keys[i] = {a.time, a.value + t * (b.value - a.value),
                         a.inTangent + t * (b.inTangent - a.inTangent),
                         a.outTangent + t * (b.outTangent - a.outTangent)};
    }
}

} // namespace Tween
