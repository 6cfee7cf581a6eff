#include "platform/tween/JumpTweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/tween/ValueTweener.h"

namespace Tween {

JumpTweener::JumpTweener(std::function<Engine::Vec2()> getter, std::function<void(Engine::Vec2)> setter,
                         Engine::Vec2 to, float jumpPower, int numJumps, float duration)
    : Tweener(duration), _getter(std::move(getter)), _setter(std::move(setter)), _to(to),
      _jumpPower(jumpPower), _numJumps(std::max(1, numJumps)) {}

void JumpTweener::Startup() {
    _from = _getter();
}

void JumpTweener::Render(int loop, float loopTime) {
    const float progress = EasedProgress(loop, loopTime);
    const float hops = progress * static_cast<float>(_numJumps);
    // Each hop is half a sine wave; the fraction is exactly 0 at every landing, so the end is exact.
    const float within = hops - std::floor(hops);
    Engine::Vec2 point = Interpolate(_from, _to, progress);
    point.y += _jumpPower * std::sin(std::numbers::pi_v<float> * within);
    _setter(point);
}

} // namespace Tween
