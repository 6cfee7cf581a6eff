/*
 * Turns mono float samples into interleaved PCM bytes. ToPcm rejects unknown formats first, since
 * Encode and Put rely on a supported width; each sample is then encoded once and its bytes are
 * written once per channel.
 */
#include "platform/engine/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL_audio.h>

namespace Engine {
namespace {

// Writes one sample value as the format's bytes, in the format's byte order.
void Put(std::vector<std::uint8_t>& out, std::uint32_t bits, int bytes, bool bigEndian) {
    for (int i = 0; i < bytes; ++i) {
        // For bits 0x1234 in two bytes, big-endian shifts by 8 then 0 and writes 12 34;
        // little-endian writes 34 12.
        const int shift = bigEndian ? (bytes - 1 - i) * 8 : i * 8;
        out.push_back(static_cast<std::uint8_t>((bits >> shift) & 0xFFu));
    }
}

// The raw bits of one sample for the format (integers scaled to their range, unsigned ones offset).
std::uint32_t Encode(float s, std::uint16_t format) {
    s = std::clamp(s, -1.0f, 1.0f);
    if (SDL_AUDIO_ISFLOAT(format)) {
        std::uint32_t bits = 0;
        // Copies the float's bit pattern unchanged; Known admits only 32-bit floats, so the sizes
        // match.
        std::memcpy(&bits, &s, sizeof bits);
        return bits;
    }
    const int width = SDL_AUDIO_BITSIZE(format);
    // For 16 bits max is 32767, so -1 gives -32767 and the scale is symmetric around zero.
    const double max = std::ldexp(1.0, width - 1) - 1.0;
    auto value = static_cast<std::int64_t>(std::lround(s * max));
    if (!SDL_AUDIO_ISSIGNED(format)) {
        // Moves silence to the middle of the unsigned range: for 8 bits, -1, 0 and 1 become 1, 128
        // and 255.
        value += static_cast<std::int64_t>(max) + 1;
    }
    return static_cast<std::uint32_t>(value);
}

bool Known(std::uint16_t format) {
    const int width = SDL_AUDIO_BITSIZE(format);
    if (SDL_AUDIO_ISFLOAT(format)) {
        return width == 32;
    }
    return width == 8 || width == 16 || width == 32;
}

} // namespace

// A rate of zero or less becomes 1, so Length never divides by zero.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : _name(std::move(name)), _samples(std::move(samples)), _sampleRate(sampleRate > 0 ? sampleRate : 1) {}

float AudioClip::Length() const {
    return static_cast<float>(_samples.size()) / static_cast<float>(_sampleRate);
}

std::vector<std::uint8_t> AudioClip::ToPcm(std::uint16_t sdlFormat, int channels) const {
    if (!Known(sdlFormat) || channels <= 0) {
        return {};
    }
    const int bytes = SDL_AUDIO_BITSIZE(sdlFormat) / 8;
    const bool bigEndian = SDL_AUDIO_ISBIGENDIAN(sdlFormat);
    std::vector<std::uint8_t> out;
    out.reserve(_samples.size() * static_cast<std::size_t>(bytes * channels));
    for (float s : _samples) {
        const std::uint32_t bits = Encode(s, sdlFormat);
        for (int c = 0; c < channels; ++c) {
            Put(out, bits, bytes, bigEndian);
        }
    }
    return out;
}

} // namespace Engine
