#include "ui/effects/CriticalDamageVFX.h"

#include <algorithm>

#include "platform/engine/Image.h"
#include "platform/tween/Ease.h"
#include "ui/effects/EffectArt.h"
#include "ui/effects/UIFeedback.h"

namespace Brannok::UI {

namespace {

// Share of the play the star takes to reach its full size.
constexpr float STRIKE = 0.3f;

Engine::ParticleEmitter::Settings Sparks() {
    Engine::ParticleEmitter::Settings s;
    s.lifetime = 0.4f;
    s.minSpeed = 380;
    s.maxSpeed = 820;
    s.gravity = -700;
    s.size = 17;
    s.endSize = 4;
    s.color = {1, 0.95f, 0.55f, 1};
    s.endColor = {1, 0.45f, 0.1f, 1};
    return s;
}

} // namespace

CriticalDamageVFX::CriticalDamageVFX(UIFeedback& feedback, const FeedbackData::Effect& look)
    : PoolEffect("CriticalDamageVFX", feedback, look) {
    _flash = &AddPicture("Flash", EffectArt::Glow(), {1, 0.97f, 0.85f, 1}, 0.9f);
    _star = &AddPicture("Star", EffectArt::Star(), {1, 0.62f, 0.12f, 1}, 1.0f);
    _core = &AddPicture("Core", EffectArt::Star(), {1, 0.98f, 0.75f, 1}, 0.45f);
    _sparks = &AddSparks("Sparks", Sparks(), 41);
}

void CriticalDamageVFX::Begin() {
    // Each strike lands somewhere else on the block, so quick criticals read as separate blows.
    Engine::Random& random = _feedback.EffectRandom();
    _offset = {random.Range(-55.0f, 55.0f), random.Range(-45.0f, 55.0f)};
    _sparks->AnchoredPosition = _offset;
    _sparks->Emit(SparkCount());
    if (!IsLight()) {
        _feedback.ShakeBlocks(_feedback.Motion().EffectShake);
    }
}

void CriticalDamageVFX::Animate(float progress) {
    const float strike = Tween::EvaluateEase(Tween::Ease::OutBack, std::min(progress / STRIKE, 1.0f));
    const float fade = progress < 0.55f ? 1.0f : 1.0f - (progress - 0.55f) / 0.45f;
    // Unturned, so the pictures are copied straight rather than turned pixel by pixel.
    Place(*_star, _offset, 0.25f + 0.85f * strike, fade);
    Place(*_core, _offset, 0.3f + 0.8f * strike, fade);
    // The flash is over by the time the star stands at its full size.
    const float flash = std::max(0.0f, 1.0f - progress / STRIKE);
    Place(*_flash, _offset, 0.6f + 0.6f * progress, IsLight() ? 0.0f : 0.9f * flash);
}

} // namespace Brannok::UI
