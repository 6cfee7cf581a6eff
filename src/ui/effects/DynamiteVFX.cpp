/*
 * Plays a dynamite explosion as a function of progress from 0 to 1. The constructor makes every
 * picture once, Begin fires the one-off debris and shake, and Animate then derives each picture's
 * place, scale and opacity from progress alone. Pictures that are not due, or are left out in
 * light play, are placed with zero opacity.
 */
#include "ui/effects/DynamiteVFX.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/engine/Image.h"
#include "platform/tween/Ease.h"
#include "ui/effects/EffectArt.h"
#include "ui/effects/UIFeedback.h"

namespace Brannok::UI {

namespace {

// Where each blast goes off around the block's centre, and when, as a share of the play.
constexpr std::array<Engine::Vec2, DynamiteVFX::BLASTS> BLAST_AT = {{{0, 0}, {-85, 60}, {90, -50}}};
// With BLAST_LENGTH the blasts run from 0 to 0.42, 0.13 to 0.55 and 0.26 to 0.68, so they overlap
// and the last ends well within the play.
constexpr std::array<float, DynamiteVFX::BLASTS> BLAST_STARTS = {0.0f, 0.13f, 0.26f};
// Share of the play one blast lasts.
constexpr float BLAST_LENGTH = 0.42f;
// Where the smoke puffs start, and when.
constexpr std::array<Engine::Vec2, DynamiteVFX::PUFFS> PUFF_AT = {{{-60, 20}, {55, 35}, {0, -30}}};
constexpr float SMOKE_START = 0.18f;

Engine::ParticleEmitter::Settings Debris() {
    Engine::ParticleEmitter::Settings s;
    s.lifetime = 0.8f;
    s.minSpeed = 320;
    s.maxSpeed = 980;
    s.direction = 90;
    s.spread = 300;
    s.gravity = -1500;
    s.size = 15;
    s.endSize = 8;
    s.color = {1, 0.7f, 0.25f, 1};
    s.endColor = {0.35f, 0.25f, 0.2f, 1};
    return s;
}

} // namespace

DynamiteVFX::DynamiteVFX(UIFeedback& feedback, const FeedbackData::Effect& look)
    : PoolEffect("DynamiteVFX", feedback, look) {
    // Smoke is added before the blasts, and each blast adds flash, fire and core in that order,
    // which is the layering from back to front.
    for (int i = 0; i < PUFFS; ++i) {
        _smoke[i] =
            &AddPicture("Smoke" + std::to_string(i), EffectArt::Glow(), {0.55f, 0.52f, 0.5f, 1}, 0.24f);
    }
    for (int i = 0; i < BLASTS; ++i) {
        _flashes[i] = &AddPicture("Flash" + std::to_string(i), EffectArt::Glow(), {1, 0.96f, 0.8f, 1}, 0.38f);
        _fires[i] = &AddPicture("Fire" + std::to_string(i), EffectArt::Star(), {1, 0.5f, 0.1f, 1}, 0.42f);
        _cores[i] = &AddPicture("Core" + std::to_string(i), EffectArt::Glow(), {1, 0.92f, 0.5f, 1}, 0.25f);
    }
    _debris = &AddSparks("Debris", Debris(), 79);
}

void DynamiteVFX::Begin() {
    _debris->Emit(SparkCount());
    _feedback.ShakeBlocks(_feedback.Motion().DynamiteShake);
}

void DynamiteVFX::Animate(float progress) {
    const int blasts = IsLight() ? 1 : BLASTS;
    // The loop covers all blasts even in light play, so the unused ones are set clear too.
    for (int i = 0; i < BLASTS; ++i) {
        // Kept unclamped to tell whether the blast is running; the clamped t only feeds the
        // curves. At progress 0.34 the second blast is at (0.34 - 0.13) / 0.42 = 0.5, so its flash
        // has opacity 0.5 and its core 0.75.
        const float blast = (progress - BLAST_STARTS[i]) / BLAST_LENGTH;
        const bool shown = i < blasts && blast >= 0.0f && blast < 1.0f;
        const float t = std::clamp(blast, 0.0f, 1.0f);
        const float burst = Tween::EvaluateEase(Tween::Ease::OutCubic, t);
        Place(*_flashes[i], BLAST_AT[i], 0.35f + 0.85f * burst, shown ? 1.0f - t : 0.0f);
        Place(*_fires[i], BLAST_AT[i], 0.3f + 0.9f * burst, shown ? 1.0f - t : 0.0f);
        Place(*_cores[i], BLAST_AT[i], 0.3f + 0.7f * burst, shown ? 1.0f - t * t : 0.0f);
    }
    const float smoke = std::clamp((progress - SMOKE_START) / (1.0f - SMOKE_START), 0.0f, 1.0f);
    for (int i = 0; i < PUFFS; ++i) {
        const Engine::Vec2 at = PUFF_AT[i] + Engine::Vec2{0, 150.0f * smoke};
        const bool shown = !IsLight() && progress >= SMOKE_START;
        // The sine is zero at both ends, so puffs neither pop in nor cut off. At progress 0.59
        // smoke is 0.5: the puff has risen 75 and reaches its peak opacity of 0.55.
        Place(*_smoke[i], at, 0.5f + 0.9f * smoke,
              shown ? 0.55f * std::sin(std::numbers::pi_v<float> * smoke) : 0.0f);
    }
}

} // namespace Brannok::UI
