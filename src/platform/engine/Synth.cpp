/*
 * Builds sound clips by adding enveloped oscillators into one buffer of float samples. Render
 * sizes the buffer from Length, lets RenderTone add each tone at its start offset, and clamps only
 * the finished mix. Within a tone, a sample is the product of volume, Envelope and Oscillator,
 * with phase and noise state carried from sample to sample. GameRecipes supplies the named clips,
 * assembled with the helpers MakeTone, Hit and Arpeggio.
 */
#include "platform/engine/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Engine {
namespace {

float Oscillator(Synth::Wave wave, double phase, std::uint32_t& noiseState) {
    // Phase counts cycles, so only its fractional part matters: 2.25 gives 0.25, a quarter of the
    // way through the wave.
    const double frac = phase - std::floor(phase);
    switch (wave) {
    case Synth::Wave::Sine:
        return static_cast<float>(std::sin(2.0 * std::numbers::pi * frac));
    case Synth::Wave::Square:
        return frac < 0.5 ? 1.0f : -1.0f;
    case Synth::Wave::Triangle:
        return static_cast<float>(4.0 * std::abs(frac - 0.5) - 1.0);
    case Synth::Wave::Saw:
        return static_cast<float>(2.0 * frac - 1.0);
    case Synth::Wave::Noise:
        // xorshift32: cheap, repeatable white noise
        noiseState ^= noiseState << 13;
        noiseState ^= noiseState >> 17;
        noiseState ^= noiseState << 5;
        // Dividing by 2^31 and subtracting 1 maps the 32-bit state to -1..1.
        return static_cast<float>(noiseState) / 2147483648.0f - 1.0f;
    }
    return 0;
}

float Envelope(const Synth::Tone& tone, float t) {
    if (tone.attack > 0 && t < tone.attack) {
        return t / tone.attack;
    }
    const float afterAttack = t - tone.attack;
    // A short linear fade at the very end keeps the clip free of clicks.
    const float tail = std::min(1.0f, (tone.duration - t) / 0.004f);
    // With a duration of 0.1, t = 0.098 leaves a tail of about 0.5; the max stops a negative level
    // past the end.
    return std::exp(-tone.decay * afterAttack) * std::max(0.0f, tail);
}

void RenderTone(const Synth::Tone& tone, int sampleRate, std::vector<float>& out) {
    const auto first = static_cast<std::size_t>(tone.start * static_cast<float>(sampleRate));
    const auto count = static_cast<std::size_t>(tone.duration * static_cast<float>(sampleRate));
    // A fixed seed for each tone makes repeated renders identical; it must be nonzero, since
    // xorshift never leaves zero.
    std::uint32_t noise = 0x9E3779B9u;
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        const float progress = tone.duration > 0 ? t / tone.duration : 0;
        const float hz = tone.startHz + (tone.endHz - tone.startHz) * progress;
        out[first + i] += tone.volume * Envelope(tone, t) * Oscillator(tone.wave, phase, noise);
        // Summing small steps keeps the wave continuous while the pitch slides; computing phase as
        // hz times t would apply the new pitch to time already played.
        phase += hz / static_cast<double>(sampleRate);
    }
}

Synth::Tone MakeTone(Synth::Wave wave, float startHz, float endHz, float start, float duration, float volume,
                     float decay) {
    // Attack is not a parameter, so it keeps the 0.005 s default from Tone.
    Synth::Tone tone;
    tone.wave = wave;
    tone.startHz = startHz;
    tone.endHz = endHz;
    tone.start = start;
    tone.duration = duration;
    tone.volume = volume;
    tone.decay = decay;
    return tone;
}

// A thud of filtered-sounding noise plus a falling tone: the base of every block hit.
Synth::Recipe Hit(float pitchHz, float noiseVolume, Synth::Wave body) {
    // The noise ends at 0.08 s while the body drops an octave over 0.12 s, from 160 to 80 Hz for a
    // pitch of 160.
    return {{MakeTone(Synth::Wave::Noise, 0, 0, 0, 0.08f, noiseVolume, 40),
             MakeTone(body, pitchHz, pitchHz * 0.5f, 0, 0.12f, 0.45f, 25)}};
}

// Notes played one after another, each ringing a little.
Synth::Recipe Arpeggio(std::initializer_list<float> notes, float step, Synth::Wave wave, float volume) {
    Synth::Recipe recipe;
    float start = 0;
    for (float hz : notes) {
        // Each note lasts two and a half steps and so overlaps the next ones: with a step of 0.1,
        // four notes start at 0, 0.1, 0.2 and 0.3 and the clip ends at 0.55 s.
        recipe.tones.push_back(MakeTone(wave, hz, hz, start, step * 2.5f, volume, 6));
        start += step;
    }
    return recipe;
}

} // namespace

std::vector<float> Synth::Render(const Recipe& recipe, int sampleRate) {
    // Rounding up keeps the last partial sample; a recipe without tones has length 0 and yields an
    // empty buffer.
    std::vector<float> out(
        static_cast<std::size_t>(std::ceil(Length(recipe) * static_cast<float>(sampleRate))), 0.0f);
    for (const Tone& tone : recipe.tones) {
        RenderTone(tone, sampleRate, out);
    }
    // Clamped after all tones are in, because overlapping tones may cancel or add up: volumes of
    // 0.7 and 0.6 could together approach 1.3.
    for (float& s : out) {
        s = std::clamp(s, -1.0f, 1.0f);
    }
    return out;
}

float Synth::Length(const Recipe& recipe) {
    float end = 0;
    for (const Tone& tone : recipe.tones) {
        end = std::max(end, tone.start + tone.duration);
    }
    return end;
}

const std::map<std::string, Synth::Recipe>& Synth::GameRecipes() {
    using W = Wave;
    // Built once on the first call and then shared, so callers can keep the returned reference
    // instead of copying the map.
    static const std::map<std::string, Recipe> recipes = {
        {"click", {{MakeTone(W::Square, 1800, 1200, 0, 0.035f, 0.25f, 60)}}},
        {"hit_stone", Hit(160, 0.5f, W::Triangle)},
        {"hit_glass",
         {{MakeTone(W::Sine, 2400, 2200, 0, 0.18f, 0.35f, 18),
           MakeTone(W::Sine, 3600, 3300, 0, 0.12f, 0.2f, 25), MakeTone(W::Noise, 0, 0, 0, 0.03f, 0.2f, 80)}}},
        {"hit_sand", {{MakeTone(W::Noise, 0, 0, 0, 0.14f, 0.45f, 20)}}},
        {"hit_grass", Hit(220, 0.3f, W::Sine)},
        {"hit_water",
         {{MakeTone(W::Sine, 500, 1100, 0, 0.12f, 0.4f, 14),
           MakeTone(W::Sine, 800, 1500, 0.05f, 0.08f, 0.2f, 20)}}},
        {"critical",
         {{MakeTone(W::Saw, 300, 90, 0, 0.2f, 0.4f, 12), MakeTone(W::Noise, 0, 0, 0, 0.1f, 0.4f, 25)}}},
        {"break",
         {{MakeTone(W::Noise, 0, 0, 0, 0.3f, 0.55f, 10), MakeTone(W::Triangle, 120, 50, 0, 0.25f, 0.5f, 9)}}},
        {"coin", Arpeggio({988, 1319}, 0.07f, W::Square, 0.2f)},
        {"collect", Arpeggio({1319, 1760}, 0.05f, W::Sine, 0.3f)},
        {"boule", {{MakeTone(W::Sine, 700, 350, 0, 0.12f, 0.4f, 20)}}},
        {"key_drop", Arpeggio({1568, 2093, 2637}, 0.06f, W::Sine, 0.3f)},
        {"level_up", Arpeggio({523, 659, 784, 1047}, 0.1f, W::Square, 0.2f)},
        {"task_completed", Arpeggio({784, 1047}, 0.09f, W::Triangle, 0.35f)},
        {"upgrade_pickaxe", Arpeggio({392, 523, 784}, 0.07f, W::Saw, 0.18f)},
        {"treasury_rune", Arpeggio({1047, 1319, 1568, 2093}, 0.05f, W::Sine, 0.3f)},
        {"dynamite",
         {{MakeTone(W::Noise, 0, 0, 0, 0.6f, 0.7f, 5), MakeTone(W::Sine, 90, 40, 0, 0.5f, 0.6f, 6)}}},
        {"chest_show", {{MakeTone(W::Sine, 300, 900, 0, 0.5f, 0.3f, 2)}}},
        {"chest_open",
         {{MakeTone(W::Noise, 0, 0, 0, 0.15f, 0.4f, 20),
           MakeTone(W::Triangle, 523, 523, 0.05f, 0.4f, 0.3f, 5),
           MakeTone(W::Triangle, 784, 784, 0.12f, 0.45f, 0.3f, 5)}}},
        {"error", {{MakeTone(W::Square, 220, 180, 0, 0.25f, 0.25f, 4)}}},
    };
    return recipes;
}

} // namespace Engine
