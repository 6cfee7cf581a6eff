/*
 * Flies a gem along two independently eased axes and reports the amount on landing. PlayAnimation
 * draws the random values, blends the curves and starts the flight, and needs both managers to be
 * set. Animate then derives the whole pose from the elapsed time, so a frame does not depend on
 * the one before. Hide gives the landing feedback before handing over to the base class.
 */
#include "ui/widgets/RedGemParticle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "content/FeedbackData.h"
#include "content/GameContent.h"
#include "content/GameData.h"
#include "content/SoundData.h"
#include "content/TextColorData.h"
#include "core/GameManager.h"
#include "core/helpers/NumberToString.h"
#include "platform/engine/Image.h"
#include "platform/engine/Random.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/effects/UIFeedback.h"
#include "ui/widgets/FlyingTextController.h"

namespace Brannok::UI {

namespace {

float Cosine(float degrees) {
    return std::cos(degrees * std::numbers::pi_v<float> / 180.0f);
}

} // namespace

RedGemParticle::RedGemParticle() : FlyingItemBase("RedGemParticle") {
    Size = {SIDE, SIDE};
    Picture().SetSprite(UIArt::MoneyIcon());
}

void RedGemParticle::PlayAnimation(Engine::Vec2 start, Engine::Vec2 end, int moneyDrop,
                                   std::function<void()> finished) {
    _moneyDrop = moneyDrop;
    Engine::Random& random = _uiManager->Feedback().EffectRandom();
    _tilt = {random.Range(-35.0f, 0.0f), random.Range(0.0f, 35.0f)};
    _turnFrom = random.Range(0.0f, 360.0f);
    const float d = random.Range(0.0f, 1.0f);
    const float b = random.Range(0.0f, 1.0f);
    const FeedbackData& data = _gameManager->Content().Feedback();
    Tween::AnimationCurve::Blend(data.GemFirstCurve, data.GemSecondCurve, d, _xCurve);
    Tween::AnimationCurve::Blend(data.GemFirstCurve, data.GemSecondCurve, b, _yCurve);
    const FeedbackMotion& motion = _uiManager->Feedback().Motion();
    // With d = 0.2 and b = 0.6 the flight takes the minimum plus 0.4 of the extra time.
    const float duration = motion.GemMinTime + motion.GemExtraTime * ((d + b) / 2.0f);
    _turnTo = random.Range(0.0f, 360.0f);
    _scale = random.Range(0.7f, 0.9f);
    StartFlight(start, duration, std::move(finished));
    // Read after StartFlight, so it is the position that call leaves the gem at.
    _start = AnchoredPosition;
    _end = ToLocal(end);
    // Poses the gem at once for the first frame; it needs the curves, ends and scale set above.
    Animate(0);
}

void RedGemParticle::Animate(float elapsed) {
    // A zero duration counts as finished, which avoids dividing by zero; late frames are held at
    // 1.
    const float u = FlightDuration() > 0 ? std::min(elapsed / FlightDuration(), 1.0f) : 1.0f;
    AnchoredPosition = {_start.x + (_end.x - _start.x) * EaseBy(_xCurve, u),
                        _start.y + (_end.y - _start.y) * EaseBy(_yCurve, u)};
    const float size = _scale * EaseBy(_gameManager->Content().Feedback().GemScaleCurve, u);
    // The tilts turn from their start to its opposite, passing face-on halfway.
    const float tiltX = _tilt.x * (1.0f - 2.0f * u);
    const float tiltY = _tilt.y * (1.0f - 2.0f * u);
    // A tilt about y narrows the width and a tilt about x the height: with _tilt.y = 30 the width
    // factor runs from 0.87 through 1 at u = 0.5 and back to 0.87.
    Scale = {size * Cosine(tiltY), size * Cosine(tiltX)};
    Rotation = _turnFrom + (_turnTo - _turnFrom) * u;
}

void RedGemParticle::Hide() {
    if (_gameManager != nullptr && _gameManager->HasGameState()) {
        UIFeedback& feedback = _uiManager->Feedback();
        feedback.Vibrate(LANDING_VIBRATION);
        if (_gameManager->GameState().SoundsIsOn) {
            const std::string color = _gameManager->GameData().TextColorData.MoneyTextColor();
            if (_uiManager->MoneyTabFlyingTexts().Show("<color=#" + color + ">+" +
                                                       Helpers::NumberToString::Convert(_moneyDrop))) {
                feedback.PlaySound(
                    _gameManager->SoundData().GetCollectMinerals(_uiManager->Feedback().EffectRandom()));
            }
        }
    }
    FlyingItemBase::Hide();
}

} // namespace Brannok::UI
