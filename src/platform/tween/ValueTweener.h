#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "platform/engine/Math.h"
#include "platform/tween/Tweener.h"

namespace Tween {

// Straight-line blend of two values, exact at t = 0 and t = 1; t beyond 0..1 extrapolates (incremental
// loops rely on it).
inline float Interpolate(float a, float b, float t) {
    return a * (1 - t) + b * t;
}
// Component-wise blend of two vectors.
inline Engine::Vec2 Interpolate(Engine::Vec2 a, Engine::Vec2 b, float t) {
    return {Interpolate(a.x, b.x, t), Interpolate(a.y, b.y, t)};
}
// Channel-wise blend of two colours.
inline Engine::Color Interpolate(const Engine::Color& a, const Engine::Color& b, float t) {
    return {Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t),
            Interpolate(a.a, b.a, t)};
}

// Tweens one value of type T (float, Vec2 or Color) from a start to a target through a setter. The
// start is either given or read from the getter when the tween starts, so a tween created while an
// earlier one still runs begins where that one left the value.
template <class T> class ValueTweener : public Tweener {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    // A tween from the getter's value at start-up to `to`.
    ValueTweener(Getter getter, Setter setter, T to, float duration)
        : Tweener(duration), _getter(std::move(getter)), _setter(std::move(setter)), _to(to) {}
    // A tween between two given values.
    ValueTweener(T from, T to, float duration, Setter setter)
        : Tweener(duration), _setter(std::move(setter)), _from(from), _to(to) {}

protected:
    // Reads the start value unless one was given.
    void Startup() override {
        if (!_from) {
            _from = _getter();
        }
    }

    // Sets the blend for this time; incremental cycles carry on past the target.
    void Render(int loop, float loopTime) override {
        const float cycles = Looping() == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
        _setter(Interpolate(*_from, _to, cycles + EasedProgress(loop, loopTime)));
    }

private:
    Getter _getter;
    Setter _setter;
    std::optional<T> _from;
    T _to;
};

} // namespace Tween
