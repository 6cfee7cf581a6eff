/*
 * Draws expanding shock waves as rings of separate glow pictures. The constructor creates the
 * beads of every wave once, Begin releases the sparks and shakes the blocks, and Animate
 * recomputes each bead's position, scale and opacity from progress, so no state is carried between
 * frames.
 */
#include "ui/effects/ImpulseVFX.h"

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

// When each wave starts, as a share of the play.
constexpr std::array<float, ImpulseVFX::WAVES> WAVE_STARTS = {0.0f, 0.22f};
// A bead's width as a share of the effect's size.
constexpr float BEAD_SHARE = 0.08f;

Engine::ParticleEmitter::Settings Sparks() {
    Engine::ParticleEmitter::Settings s;
    s.lifetime = 0.5f;
    s.minSpeed = 520;
    s.maxSpeed = 1000;
    // No gravity, so the sparks keep their straight paths outwards.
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
    for (int w = 0; w < WAVES; ++w) {
        for (int b = 0; b < BEADS; ++b) {
            // The two tints alternate around the ring; BEADS must stay even for this to hold where
            // the last bead meets the first.
            const Engine::Color tint =
                b % 2 == 0 ? Engine::Color{0.55f, 0.92f, 1, 1} : Engine::Color{0.85f, 1, 1, 1};
            _waves[w][b] = &AddPicture("Wave" + std::to_string(w) + "/" + std::to_string(b),
                                       EffectArt::Glow(), tint, BEAD_SHARE);
        }
    }
    _sparks = &AddSparks("Sparks", Sparks(), 53);
}

void ImpulseVFX::Begin() {
    _sparks->Emit(SparkCount());
    _feedback.ShakeBlocks(_feedback.Motion().EffectShake);
}

void ImpulseVFX::Animate(float progress) {
    const float reach = _look.Size * 0.5f;
    for (int w = 0; w < WAVES; ++w) {
        const float start = WAVE_STARTS[w];
        // Dividing by the time left makes both waves finish together at progress 1. At 0.61 the
        // second is at 0.39 / 0.78 = 0.5, with opacity 0.75 and scale 1.
        const float wave = std::clamp((progress - start) / (1.0f - start), 0.0f, 1.0f);
        const bool shown = progress >= start && wave < 1.0f && (w == 0 || !IsLight());
        // The ring grows from 0.15 to 1.1 times reach, so it ends slightly outside the effect's
        // nominal size.
        const float radius = reach * (0.15f + 0.95f * Tween::EvaluateEase(Tween::Ease::OutCubic, wave));
        // The second wave's beads sit between the first's.
        const float turn = w * std::numbers::pi_v<float> / BEADS;
        for (int b = 0; b < BEADS; ++b) {
            // Beads stand 20 degrees apart, and the second wave's turn is half of that, 10
            // degrees.
            const float angle = turn + 2 * std::numbers::pi_v<float> * b / BEADS;
            Place(*_waves[w][b], {radius * std::cos(angle), radius * std::sin(angle)}, 1.3f - 0.6f * wave,
                  shown ? 1.0f - wave * wave : 0.0f);
        }
    }
}

} // namespace Brannok::UI
