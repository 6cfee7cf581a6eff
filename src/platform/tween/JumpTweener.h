#pragma once

#include <functional>

#include "platform/engine/Math.h"
#include "platform/tween/Tweener.h"

namespace Tween {

// Moves a point to a target in a number of hops: the straight path plus arcs jumpPower high.
class JumpTweener : public Tweener {
public:
    // Jumps from the getter's value at start-up to `to`.
    JumpTweener(std::function<Engine::Vec2()> getter, std::function<void(Engine::Vec2)> setter,
                Engine::Vec2 to, float jumpPower, int numJumps, float duration);

protected:
    // Remembers where the jump takes off.
    void Startup() override;
    // Sets the point on the straight path raised by the current hop's arc.
    void Render(int loop, float loopTime) override;

private:
    std::function<Engine::Vec2()> _getter;
    std::function<void(Engine::Vec2)> _setter;
    Engine::Vec2 _from;
    Engine::Vec2 _to;
    float _jumpPower;
    int _numJumps;
};

} // namespace Tween
