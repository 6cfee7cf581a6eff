#pragma once

#include <vector>

namespace Tween {

// One key of a designer curve: at time, the curve passes through value with the given slopes.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A designer curve: cubic Hermite segments between keys, clamped to the first and last key's value
// outside the keys' time range. An empty curve evaluates to 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Builds a curve from keys (sorted by time on construction).
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // The curve's value at time t.
    float Evaluate(float t) const;
    // The keys, in time order.
    const std::vector<Keyframe>& Keys() const { return _keys; }
    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // A smooth S-curve from (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // Makes `into` the blend of two curves: as many keys as the shorter one, each at the time of the first
    // curve's key, with value and tangents moved `blend` (clamped to 0..1) of the way to the second's.
    // Reuses the storage `into` already has, so blending per use allocates nothing once warmed up.
    static void Blend(const AnimationCurve& first, const AnimationCurve& second, float blend,
                      AnimationCurve& into);

private:
    std::vector<Keyframe> _keys;
};

} // namespace Tween
