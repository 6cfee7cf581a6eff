#pragma once

namespace Tween {

// The shape of a tween's progress over time; each maps 0 to 0 and 1 to 1.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
};

// The eased progress for a linear progress t in 0..1 (OutBack overshoots above 1 on the way).
float EvaluateEase(Ease ease, float t);

} // namespace Tween
