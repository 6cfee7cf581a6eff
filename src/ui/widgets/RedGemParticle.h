#pragma once

#include <functional>

#include "platform/tween/AnimationCurve.h"
#include "ui/widgets/FlyingItemBase.h"

namespace Brannok::UI {

// The red gem that carries a money drop to the money counter. Each flight draws two numbers d and b from
// 0 to 1: the x motion eases by the blend of the gem's two curves by d, the y motion by their blend by b,
// and the flight lasts the shortest gem time plus (d + b) / 2 of the extra time (0.5 to 0.8 s as
// designed), so every gem takes its own arc. On landing it shows "+amount" over the money counter and
// plays a collect sound (both only with sounds on); the money itself is paid when the gem is launched.
class RedGemParticle : public FlyingItemBase {
public:
    // Side of the gem on the canvas at scale 1.
    static constexpr float SIDE = 64;

    // Builds an idle gem.
    RedGemParticle();

    // Flies from start to end carrying the amount; the gem grows to a random 0.7 to 0.9 easing by the
    // scale curve and turns on its way.
    void PlayAnimation(Engine::Vec2 start, Engine::Vec2 end, int moneyDrop, std::function<void()> finished);
    // Lands: vibration, then with sounds on the money text and, if it was shown, a collect sound; then the
    // base hide.
    void Hide() override;

    // The amount the gem carries.
    int MoneyDrop() const { return _moneyDrop; }
    // The blended curve easing the flight's x.
    const Tween::AnimationCurve& XCurve() const { return _xCurve; }
    // The blended curve easing the flight's y.
    const Tween::AnimationCurve& YCurve() const { return _yCurve; }

protected:
    void Animate(float elapsed) override;

private:
    int _moneyDrop = 0;
    Tween::AnimationCurve _xCurve;
    Tween::AnimationCurve _yCurve;
    Engine::Vec2 _start, _end;
    float _scale = 0.8f;
    // Tilt about the screen's x and y (drawn as a squash of the other axis) and the turn about the view
    // axis, at the start and at the end.
    Engine::Vec2 _tilt;
    float _turnFrom = 0, _turnTo = 0;
};

} // namespace Brannok::UI
