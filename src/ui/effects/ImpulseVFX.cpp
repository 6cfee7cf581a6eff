#include "ui/effects/ImpulseVFX.h"

#include <algorithm>
#include <string>

#include "platform/engine/Image.h"
#include "platform/tween/Ease.h"
#include "ui/effects/EffectArt.h"
#include "ui/effects/UIFeedback.h"

namespace Brannok::UI {

namespace {

// When each wave starts, as a share of the play.
constexpr std::array<float, 2> WAVE_STARTS = {0.0f, 0.22f};

Engine::ParticleEmitter::Settings Sparks() {
    Engine::ParticleEmitter::Settings s;
    s.lifetime = 0.5f;
    s.minSpeed = 520;
    s.maxSpeed = 1000;
    s.gravity = 0;
    s.size = 15;
    s.endSize = 3;
    s.color = {0.75f, 0.97f, 1, 1};
    s.endColor = {0.2f, 0.55f, 1, 1};
    return s;
}

} // namespace

ImpulseVFX::ImpulseVFX(UIFeedback& feedback, const FeedbackData::Effect& look)
    : PoolEffect("ImpulseVFX", feedback, look) {
    _glow = &AddPicture("Glow", EffectArt::Glow(), {0.35f, 0.75f, 1, 1}, 0.8f);
    for (std::size_t i = 0; i < _waves.size(); ++i) {
        _waves[i] = &AddPicture("Wave" + std::to_string(i), EffectArt::Ring(), {0.55f, 0.92f, 1, 1}, 1.0f);
    }
    _sparks = &AddSparks("Sparks", Sparks(), 53);
}

void ImpulseVFX::Begin() {
    _sparks->Emit(SparkCount());
    _feedback.ShakeBlocks(_feedback.Motion().EffectShake);
}

void ImpulseVFX::Animate(float progress) {
    for (std::size_t i = 0; i < _waves.size(); ++i) {
        const float start = WAVE_STARTS[i];
        const float wave = std::clamp((progress - start) / (1.0f - start), 0.0f, 1.0f);
        const bool shown = progress >= start && wave < 1.0f && (i == 0 || !IsLight());
        const float grown = Tween::EvaluateEase(Tween::Ease::OutCubic, wave);
        Place(*_waves[i], {0, 0}, 0.12f + 1.05f * grown, shown ? 1.0f - wave : 0.0f);
    }
    const float glow = 1.0f - progress;
    Place(*_glow, {0, 0}, 0.6f + 0.5f * progress, IsLight() ? 0.0f : 0.8f * glow * glow);
}

} // namespace Brannok::UI
