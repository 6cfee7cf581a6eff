/*
 * Turns elapsed seconds into a cycle and a time within it, and ends the tween once its last cycle
 * is done. Time enters through Advance for top-level tweens, through GotoTime for nested ones and
 * through Complete for a jump to the end; all three lead to RenderAt, which runs Startup before
 * the first Render. A top-level tween then ends in Stop, while a nested one stays active at its
 * end so that its sequence can play it again.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"

namespace Tween {

TweenHandle Tweener::SetEase(Ease ease) {
    _ease = ease;
    // EasedProgress prefers a curve whenever one is set, so an earlier curve has to go for the
    // ease to take effect.
    _curve.reset();
    return Self();
}

TweenHandle Tweener::SetEase(AnimationCurve curve) {
    _curve = std::move(curve);
    return Self();
}

TweenHandle Tweener::SetDelay(float seconds) {
    _delay = std::max(0.0f, seconds);
    return Self();
}

TweenHandle Tweener::SetLoops(int loops, LoopType type) {
    // Zero cycles would never show anything; treat it as a single play, like any value below -1 as for ever.
    _loops = loops == 0 ? 1 : std::max(-1, loops);
    _loopType = type;
    return Self();
}

TweenHandle Tweener::SetUpdate(bool ignoreTimeScale) {
    _ignoreTimeScale = ignoreTimeScale;
    return Self();
}

TweenHandle Tweener::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return Self();
}

TweenHandle Tweener::OnUpdate(std::function<void()> callback) {
    _onUpdate = std::move(callback);
    return Self();
}

TweenHandle Tweener::OnKill(std::function<void()> callback) {
    _onKill = std::move(callback);
    return Self();
}

TweenHandle Tweener::SetLink(Engine::Node& node) {
    _link = &node;
    _linkAlive = node.Lifetime();
    return Self();
}

void Tweener::Complete() {
    if (!IsActive() || _nested || LinkIsGone()) {
        return;
    }
    // An endless tween finishes the cycle it is in: with delay 1, duration 2 and position 6 it is
    // in loop 2, so the position becomes 1 + 2 * 3 = 7.
    const int lastLoop = _loops < 0 ? Locate(std::max(0.0f, _position - _delay)).loop : _loops - 1;
    _position = _delay + _duration * static_cast<float>(lastLoop + 1);
    RenderAt({lastLoop, _duration, true});
}

void Tweener::Kill(bool complete) {
    if (complete) {
        Complete();
        return;
    }
    if (IsActive()) {
        Stop(State::Killed);
    }
}

void Tweener::Pause() {
    _paused = true;
}

void Tweener::Play() {
    _paused = false;
}

float Tweener::FullDuration() const {
    if (_loops < 0) {
        return std::numeric_limits<float>::infinity();
    }
    return _delay + _duration * static_cast<float>(_loops);
}

int Tweener::CompletedLoops() const {
    if (!_started) {
        return 0;
    }
    const Where where = Locate(std::max(0.0f, _position - _delay));
    return where.finished ? where.loop + 1 : where.loop;
}

void Tweener::Advance(float dt) {
    if (!IsPlaying() || _nested || LinkIsGone()) {
        return;
    }
    _position += dt;
    if (_position >= _delay) {
        RenderAt(Locate(_position - _delay));
    }
}

void Tweener::GotoTime(float position, bool quiet) {
    position = std::clamp(position, 0.0f, FullDuration());
    // A repeated position is skipped only after the start: _position begins at 0, and 0 may be the
    // first time that has to be shown.
    if (!IsActive() || (_started && position == _position) || LinkIsGone()) {
        return;
    }
    _position = position;
    // Before its delay a nested tween that already played rests at its start (a sequence playing back).
    if (position < _delay && !_started) {
        return;
    }
    _quiet = quiet;
    RenderAt(Locate(std::max(0.0f, position - _delay)));
    _quiet = false;
}

bool Tweener::AdoptIntoSequence() {
    if (_nested || _started || !IsActive()) {
        return false;
    }
    if (_loops < 0) {
        Engine::Log::Warning("Tween: a tween looping for ever inside a sequence plays once");
        _loops = 1;
    }
    _nested = true;
    return true;
}

float Tweener::EasedProgress(int loop, float loopTime) const {
    float u = _duration > 0 ? loopTime / _duration : 1.0f;
    if (_loopType == LoopType::Yoyo && loop % 2 == 1) {
        // Mirrored before easing, so the way back retraces the same values: a quarter into an odd
        // cycle reads progress 0.75.
        u = 1 - u;
    }
    if (_curve) {
        const float end = _curve->Keys().empty() ? 0.0f : _curve->Keys().back().time;
        return _curve->Evaluate(end > 0 ? u * end : u);
    }
    return EvaluateEase(_ease, u);
}

bool Tweener::LinkIsGone() {
    if (_link && _linkAlive.expired()) {
        Kill();
        return true;
    }
    return false;
}

Tweener::Where Tweener::Locate(float local) const {
    const int lastLoop = std::max(_loops, 1) - 1;
    if (_duration <= 0) {
        return {_loops < 0 ? 0 : lastLoop, 0, true};
    }
    // Without this the exact end would read as the start of one more cycle: 3 loops of 2 seconds
    // at local 6 give loop 2 at time 2, not loop 3 at time 0.
    if (_loops >= 0 && local >= _duration * static_cast<float>(_loops)) {
        return {lastLoop, _duration, true};
    }
    const int loop = static_cast<int>(std::floor(local / _duration));
    const float loopTime = std::clamp(local - _duration * static_cast<float>(loop), 0.0f, _duration);
    return {loop, loopTime, false};
}

void Tweener::RenderAt(const Where& where) {
    if (!_started) {
        _started = true;
        Startup();
    }
    Render(where.loop, where.loopTime);
    if (IsActive() && _onUpdate) {
        _onUpdate();
    }
    // Render or OnUpdate may have killed the tween, and going on to Finish would stop it a second
    // time.
    if (!IsActive()) {
        return;
    }
    if (where.finished) {
        Finish();
    } else {
        _atEnd = false;
    }
}

void Tweener::Finish() {
    if (!_nested) {
        Stop(State::Completed);
        return;
    }
    // A sequence may play a nested tween several times (loops); it reports each arrival at its end.
    if (!_atEnd) {
        _atEnd = true;
        if (_onComplete) {
            _onComplete();
        }
    }
}

void Tweener::Stop(State state) {
    // Set before the callbacks, so a Kill or Complete made from inside one finds the tween
    // inactive and does nothing.
    _state = state;
    if (state == State::Completed && _onComplete) {
        _onComplete();
    }
    if (_onKill) {
        _onKill();
    }
    OnStopped();
}

} // namespace Tween
