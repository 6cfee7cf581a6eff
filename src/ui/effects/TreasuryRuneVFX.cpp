#include "ui/effects/TreasuryRuneVFX.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/engine/Image.h"
#include "ui/effects/EffectArt.h"
#include "ui/effects/UIFeedback.h"

namespace Brannok::UI {

namespace {

// A twinkle's width as a share of the effect's size.
constexpr float TWINKLE_SHARE = 0.14f;
// Turns the ring makes over the play.
constexpr float TURNS = 0.3f;

Engine::ParticleEmitter::Settings Glints() {
    Engine::ParticleEmitter::Settings s;
    s.lifetime = 0.8f;
    s.minSpeed = 90;
    s.maxSpeed = 260;
    s.direction = 90;
    s.spread = 140;
    s.gravity = 120;
    s.size = 14;
    s.endSize = 5;
    s.color = {1, 0.95f, 0.6f, 1};
    s.endColor = {1, 0.72f, 0.15f, 1};
    return s;
}

} // namespace

TreasuryRuneVFX::TreasuryRuneVFX(UIFeedback& feedback, const FeedbackData::Effect& look)
    : PoolEffect("TreasuryRuneVFX", feedback, look) {
    for (int i = 0; i < TWINKLES; ++i) {
        const Engine::Color tint =
            i % 2 == 0 ? Engine::Color{1, 0.84f, 0.3f, 1} : Engine::Color{1, 0.95f, 0.65f, 1};
        _twinkles[i] = &AddPicture("Twinkle" + std::to_string(i), EffectArt::Star(), tint, TWINKLE_SHARE);
    }
    _glints = &AddSparks("Glints", Glints(), 67);
}

void TreasuryRuneVFX::Begin() {
    _glints->Emit(SparkCount());
}

void TreasuryRuneVFX::Animate(float progress) {
    // Fades in and out again over the play while the ring opens a little and turns.
    const float swell = std::sin(std::numbers::pi_v<float> * progress);
    const float radius = _look.Size * 0.5f * (0.85f + 0.2f * progress);
    const float turn = 2 * std::numbers::pi_v<float> * TURNS * progress;
    for (int i = 0; i < TWINKLES; ++i) {
        const float angle = turn + 2 * std::numbers::pi_v<float> * i / TWINKLES;
        // Neighbours twinkle out of step.
        const float twinkle = 0.75f + 0.35f * std::sin(9.0f * progress + 1.7f * i);
        Place(*_twinkles[i], {radius * std::cos(angle), radius * std::sin(angle)}, twinkle, swell);
    }
}

} // namespace Brannok::UI
