#include "ui/effects/TreasuryRuneVFX.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Image.h"
#include "ui/effects/EffectArt.h"
#include "ui/effects/UIFeedback.h"

namespace Brannok::UI {

namespace {

Engine::ParticleEmitter::Settings Glints() {
    Engine::ParticleEmitter::Settings s;
    s.lifetime = 0.8f;
    s.minSpeed = 90;
    s.maxSpeed = 260;
    s.direction = 90;
    s.spread = 140;
    s.gravity = 120;
    s.size = 12;
    s.endSize = 4;
    s.color = {1, 0.95f, 0.6f, 1};
    s.endColor = {1, 0.72f, 0.15f, 1};
    return s;
}

} // namespace

TreasuryRuneVFX::TreasuryRuneVFX(UIFeedback& feedback, const FeedbackData::Effect& look)
    : PoolEffect("TreasuryRuneVFX", feedback, look) {
    _glow = &AddPicture("Glow", EffectArt::Glow(), {1, 0.82f, 0.3f, 1}, 0.85f);
    _rays = &AddPicture("Rays", EffectArt::Rays(), {1, 0.84f, 0.35f, 1}, 1.0f);
    _glints = &AddSparks("Glints", Glints(), 67);
}

void TreasuryRuneVFX::Begin() {
    _glints->Emit(SparkCount());
}

void TreasuryRuneVFX::Animate(float progress) {
    // Fades in and out again over the play.
    const float swell = std::sin(std::numbers::pi_v<float> * progress);
    Place(*_rays, {0, 0}, 0.8f + 0.3f * progress, 0.85f * swell, 45.0f * progress);
    Place(*_glow, {0, 0}, 0.9f + 0.2f * progress, IsLight() ? 0.0f : 0.6f * swell);
}

} // namespace Brannok::UI
