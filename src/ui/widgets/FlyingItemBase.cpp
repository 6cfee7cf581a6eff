/*
 * Runs the flights of pooled items on a clock of their own. StartBurstFlight converts the canvas
 * points, stores the path and starts the clock; Update advances it and calls Animate for each
 * frame's pose. At the end Update calls the virtual Hide, which deactivates the item and then runs
 * the caller's callback. Subclasses can replace the motion through Animate and add to the ending
 * through Hide.
 */
#include "ui/widgets/FlyingItemBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/SoundData.h"
#include "core/GameManager.h"
#include "platform/engine/Image.h"
#include "platform/engine/Random.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "ui/UIManager.h"
#include "ui/effects/UIFeedback.h"

namespace Brannok::UI {

namespace {

// Progress 0..1 of a part of a timeline that lasts `length` seconds, `time` seconds in (done at once when
// it lasts no time).
float Progress(float time, float length) {
    return length > 0 ? std::clamp(time / length, 0.0f, 1.0f) : 1.0f;
}

} // namespace

FlyingItemBase::FlyingItemBase(std::string name) : PoolObject(std::move(name)) {
    _picture = &Add<Engine::Image>("Picture");
    _picture->StretchToParent();
}

void FlyingItemBase::Init(GameManager& gameManager, UIManager& uiManager) {
    _gameManager = &gameManager;
    _uiManager = &uiManager;
}

// An item without a parent is left as it is. Call this before a flight starts, since the stored
// path is relative to the parent of that moment.
void FlyingItemBase::SetParent(Engine::Node& parent) {
    if (Parent() != &parent && Parent() != nullptr) {
        parent.AddChild(Parent()->RemoveChild(*this));
    }
}

Engine::Vec2 FlyingItemBase::ToLocal(Engine::Vec2 canvasPoint) const {
    return Parent() != nullptr ? canvasPoint - Parent()->WorldPivot() : canvasPoint;
}

Engine::Vec2 FlyingItemBase::BurstOffset(Engine::Random& random) {
    float x = 0, y = 0, z = 0;
    // Draws points in a cube until one lies inside the unit ball, which favours no direction.
    // About half the draws succeed.
    do {
        x = random.Range(-1.0f, 1.0f);
        y = random.Range(-1.0f, 1.0f);
        z = random.Range(-1.0f, 1.0f);
    } while (x * x + y * y + z * z > 1.0f);
    const float length = std::sqrt(x * x + y * y + z * z) * 75.0f;
    // A point at the centre has no direction, and the division below would be by zero.
    if (length < 0.00001f) {
        return {0, 0};
    }
    // Stretches short throws to 50: the point (0.2, 0, 0) has length 15, so scale is 50 / 15 * 75
    // = 250 and x becomes 50. Dropping z afterwards can make the visible offset shorter than 50.
    const float scale = std::clamp(length, 50.0f, 75.0f) / length * 75.0f;
    return {x * scale, y * scale};
}

float FlyingItemBase::EaseBy(const Tween::AnimationCurve& curve, float progress) {
    // Curves may end at a time other than 1: with a last key at 2, progress 0.25 is read at 0.5.
    const float span = curve.Keys().empty() ? 1.0f : curve.Keys().back().time;
    return curve.Evaluate(progress * span);
}

void FlyingItemBase::StartFlight(Engine::Vec2 start, float duration, std::function<void()> finished) {
    _onAnimationFinished = std::move(finished);
    _elapsed = 0;
    _duration = duration;
    _flying = true;
    AnchoredPosition = ToLocal(start);
    Scale = {0, 0};
}

void FlyingItemBase::StartBurstFlight(Engine::Vec2 start, Engine::Vec2 burst, Engine::Vec2 end,
                                      float burstScale, const Tween::AnimationCurve& curve,
                                      const Tween::AnimationCurve& shrinkCurve,
                                      std::function<void()> finished) {
    const FeedbackMotion& motion = _uiManager->Feedback().Motion();
    _start = ToLocal(start);
    _burst = ToLocal(burst);
    _end = ToLocal(end);
    _burstScale = burstScale;
    _burstTime = motion.BurstTime;
    _burstScaleTime = motion.BurstScaleTime;
    _flightTime = motion.FlightTime;
    // Only pointers to the curves are kept, so both must outlive the flight.
    _curve = &curve;
    _shrinkCurve = &shrinkCurve;
    StartFlight(start, _burstTime + _flightTime, std::move(finished));
    // Sets the first pose now instead of waiting for the next Update.
    Animate(0);
}

void FlyingItemBase::Animate(float elapsed) {
    if (elapsed < _burstTime) {
        const float moved = Tween::EvaluateEase(Tween::Ease::OutQuad, Progress(elapsed, _burstTime));
        AnchoredPosition = _start + (_burst - _start) * moved;
        const float grown = Tween::EvaluateEase(Tween::Ease::OutQuad, Progress(elapsed, _burstScaleTime));
        Scale = Engine::Vec2{1, 1} * (_burstScale * grown);
        return;
    }
    // The flight's own progress starts after the burst: with a burst of 0.5 and a flight of 1
    // second, 0.75 seconds in gives 0.25.
    const float flown = Progress(elapsed - _burstTime, _flightTime);
    AnchoredPosition = _burst + (_end - _burst) * EaseBy(*_curve, flown);
    Scale = Engine::Vec2{1, 1} * (_burstScale * (1.0f - EaseBy(*_shrinkCurve, flown)));
}

void FlyingItemBase::Update(float dt) {
    Engine::Node::Update(dt);
    if (!_flying) {
        return;
    }
    _elapsed += dt;
    if (_elapsed < _duration) {
        Animate(_elapsed);
        return;
    }
    _flying = false;
    // A frame may overshoot the end, so the last pose is taken at exactly the full duration.
    Animate(_duration);
    Hide();
}

void FlyingItemBase::PlayLanding() {
    if (_gameManager == nullptr || !_gameManager->HasGameState()) {
        return;
    }
    UIFeedback& feedback = _uiManager->Feedback();
    feedback.Vibrate(LANDING_VIBRATION);
    if (_gameManager->GameState().SoundsIsOn) {
        feedback.PlaySound(_gameManager->SoundData().GetBoule(_uiManager->Feedback().EffectRandom()));
    }
}

void FlyingItemBase::Hide() {
    _flying = false;
    Deactivate();
    // The callback is taken out before it runs, so it runs once per flight and may itself start a
    // new flight on this item without losing the new callback.
    if (auto finished = std::exchange(_onAnimationFinished, nullptr)) {
        finished();
    }
}

} // namespace Brannok::UI
