/*
 * Follows sound from samples to playback: a clip's float samples are encoded as bytes for the
 * mixer, Synth renders tones into such samples, and Audio plays clips by name. The playback tests
 * must pass with or without a sound card, so they check notifications, states and log lines rather
 * than anything heard. Opening goes on in the background, which is why they wait for it before
 * asking about the device.
 */
#include "platform/engine/Audio.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_audio.h>
#include <gtest/gtest.h>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Log.h"
#include "platform/engine/Synth.h"

using Engine::Audio;
using Engine::AudioClip;
using Engine::Synth;

TEST(AudioClip, EncodesEveryMixerFormat) {
    const AudioClip clip("c", {1.0f, -1.0f, 0.0f}, 10);
    EXPECT_FLOAT_EQ(clip.Length(), 0.3f);
    struct Case {
        std::uint16_t format;
        int channels;
        std::vector<std::uint8_t> bytes;
    };
    // Full scale is symmetrical: 1 and -1 become 32767 and -32767 (0x7FFF and 0x8001). The
    // unsigned formats add half the range, which puts silence at 0x80 or 0x8000 instead of 0. With
    // two channels each sample is written twice in a row.
    const Case cases[] = {
        {AUDIO_S16LSB, 1, {0xFF, 0x7F, 0x01, 0x80, 0x00, 0x00}},
        {AUDIO_S16MSB, 1, {0x7F, 0xFF, 0x80, 0x01, 0x00, 0x00}},
        {AUDIO_U8, 1, {0xFF, 0x01, 0x80}},
        {AUDIO_S8, 2, {0x7F, 0x7F, 0x81, 0x81, 0x00, 0x00}},
        {AUDIO_U16LSB, 1, {0xFF, 0xFF, 0x01, 0x00, 0x00, 0x80}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clip.ToPcm(c.format, c.channels), c.bytes) << std::hex << c.format;
    }
    const auto f32 = clip.ToPcm(AUDIO_F32SYS, 2);
    // Three frames of two 4-byte floats make 24 bytes. The size is asserted because the copy below
    // reads bytes 8 to 11 and must not run past the end.
    ASSERT_EQ(f32.size(), 3u * 2 * 4);
    float second = 0;
    std::memcpy(&second, f32.data() + 8, 4); // frame 1, left channel
    EXPECT_FLOAT_EQ(second, -1.0f);
    EXPECT_TRUE(clip.ToPcm(0x0018, 1).empty()); // 24-bit integers are not a mixer format
}

TEST(Synth, RendersTonesAtTheirPlaceAndPitch) {
    Synth::Tone tone;
    tone.wave = Synth::Wave::Square;
    tone.startHz = tone.endHz = 100;
    tone.start = 0.5f;
    tone.duration = 0.5f;
    tone.volume = 0.5f;
    tone.attack = 0;
    tone.decay = 0;
    const auto samples = Synth::Render({{tone}}, 1000);
    ASSERT_EQ(samples.size(), 1000u);
    EXPECT_FLOAT_EQ(samples[100], 0.0f);    // silent before the tone starts
    EXPECT_FLOAT_EQ(samples[501], 0.5f);    // first half period high
    EXPECT_FLOAT_EQ(samples[506], -0.5f);   // second half low: a 100 Hz period is 10 samples
    // Without a fade the last sample would still be 0.5 away from zero, so a tolerance of 0.26 is
    // enough to notice.
    EXPECT_NEAR(samples[999], 0.0f, 0.26f); // faded out at the end
}

TEST(Synth, EveryGameClipIsAudibleAndBounded) {
    for (const auto& [name, recipe] : Synth::GameRecipes()) {
        const auto samples = Synth::Render(recipe, 22050);
        float peak = 0;
        for (float s : samples) {
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_GT(peak, 0.05f) << name;
        EXPECT_LE(peak, 1.0f) << name;
        EXPECT_GT(Synth::Length(recipe), 0.02f) << name;
        EXPECT_LT(Synth::Length(recipe), 2.0f) << name;
    }
}

TEST(Audio, PlaysKnownClipsUnlessMuted) {
    Audio audio;
    audio.Open(); // the sound device or, without one, no sound; playing must behave the same
    audio.WaitUntilOpened();
    std::vector<std::string> played;
    auto sub = audio.onPlayed.Subscribe([&](const std::string& name) { played.push_back(name); });
    EXPECT_TRUE(audio.HasClip("click"));
    EXPECT_GT(audio.ClipLength("level_up"), 0.1f);
    EXPECT_EQ(audio.ClipLength("nothing"), 0.0f);
    // The result is not checked, since it depends on there being a device; the notification comes
    // either way.
    audio.Play("click", 0.5f);
    EXPECT_FALSE(audio.Play("nothing"));
    audio.SetMuted(true);
    EXPECT_FALSE(audio.Play("coin"));
    audio.SetMuted(false);
    audio.AddClip("beep", {{Synth::Tone{}}});
    audio.Play("beep");
    // Unknown and muted clips must leave no entry. The list is compared before "coin" is played
    // below, which would add one.
    EXPECT_EQ(played, (std::vector<std::string>{"click", "beep"}));
    if (audio.HasSound()) {
        EXPECT_TRUE(audio.Play("coin"));
    }
    audio.Close();
    EXPECT_FALSE(audio.HasSound());
}

namespace {

// Sets SDL_AUDIODRIVER for the scope, restoring what was there.
struct AudioDriverEnv {
    // Has no value when the variable was not set, which the destructor must tell apart from one
    // set to an empty string. A copy is kept because setenv may invalidate the pointer getenv
    // returned.
    std::optional<std::string> saved;
    explicit AudioDriverEnv(const char* value) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) {
            saved = old;
        }
        setenv("SDL_AUDIODRIVER", value, 1);
    }
    ~AudioDriverEnv() {
        if (saved) {
            setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }
};

} // namespace

TEST(Audio, SilentOutputNeverProbesADeviceAndAMissingDeviceIsSaidOnce) {
    // A driver name no SDL has stands for a machine without a sound card.
    AudioDriverEnv noCard("no_such_sound_card");
    {
        Engine::LogCapture log;
        Audio audio;
        EXPECT_FALSE(audio.Open(Engine::AudioOutput::Silent));
        audio.WaitUntilOpened();
        EXPECT_FALSE(audio.HasSound());
        EXPECT_EQ(audio.DriverName(), "");
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    }
    Engine::LogCapture log;
    Audio audio;
    // The device is probed while the caller goes on; without one, nothing of SDL's audio keeps running.
    EXPECT_TRUE(audio.Open(Engine::AudioOutput::Device));
    // True from Open only means that the probe was started; whether a device was found is known
    // after this wait.
    audio.WaitUntilOpened();
    EXPECT_FALSE(audio.HasSound());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_FALSE(audio.Play("click"));
    audio.Close();
    EXPECT_EQ(audio.DriverName(), "");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Warning);
    EXPECT_NE(log.Lines()[0].text.find("no sound device ("), std::string::npos) << log.Lines()[0].text;
    EXPECT_NE(log.Lines()[0].text.find("): sound is off"), std::string::npos) << log.Lines()[0].text;
}
