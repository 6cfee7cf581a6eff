#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// One synthesised sound: mono samples in -1..1 and the PCM bytes made from them for the mixer's format.
class AudioClip {
public:
    // Keeps the samples of a clip rendered at the sample rate.
    AudioClip(std::string name, std::vector<float> samples, int sampleRate);

    // The clip's name, as game code plays it.
    const std::string& Name() const { return _name; }
    // Length in seconds.
    float Length() const;
    // The mono samples.
    const std::vector<float>& Samples() const { return _samples; }

    // PCM bytes for an SDL audio format (AUDIO_U8/S8/U16/S16/S32/F32, either byte order), the mono signal
    // copied to every channel; empty for a format it does not know.
    std::vector<std::uint8_t> ToPcm(std::uint16_t sdlFormat, int channels) const;

private:
    std::string _name;
    std::vector<float> _samples;
    int _sampleRate;
};

} // namespace Engine
