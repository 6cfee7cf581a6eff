/*
 * Keeps named synthesiser recipes and turns them into SDL_mixer chunks once the device's real
 * format is known. Opening runs on a separate thread that fills every clip and only then sets the
 * atomic open flag, so a reader that sees the flag also sees finished chunks. Calls that change
 * the clip map or close the mixer join that thread first. Playback looks up the clip, announces
 * it, then uses the chunk if sound is available.
 */
#include "platform/engine/Audio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "platform/engine/Log.h"

namespace Engine {
namespace {

// Limits how many sounds overlap: with 16 already playing, a 17th finds no free channel and Play
// returns false.
constexpr int MIXER_CHANNELS = 16;
constexpr int SAMPLE_RATE = 44100;
// Mix_OpenAudio counts this in sample frames: 1024 at 44100 Hz is about 23 ms of audio per buffer.
constexpr int CHUNK_BYTES = 1024;

// Keeps ALSA's own error printing quiet while it lives: on a machine without a sound card the library
// prints a page of lines for the one failure the mixer reports anyway. ALSA is found the way SDL finds it
// (by its shared library), so nothing is linked and a machine without it is left alone.
class QuietAlsa {
public:
    QuietAlsa() {
        _library = dlopen("libasound.so.2", RTLD_NOW);
        if (_library != nullptr) {
            _setHandler = reinterpret_cast<SetHandler>(dlsym(_library, "snd_lib_error_set_handler"));
        }
        if (_setHandler != nullptr) {
            _setHandler(&Ignore);
        }
    }
    ~QuietAlsa() {
        if (_setHandler != nullptr) {
            // Null restores ALSA's default handler, and this must happen before the library handle
            // is released.
            _setHandler(nullptr);
        }
        if (_library != nullptr) {
            dlclose(_library);
        }
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void Ignore(const char*, int, const char*, int, const char*, ...) {}

    void* _library = nullptr;
    SetHandler _setHandler = nullptr;
};

bool TryOpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, CHUNK_BYTES) == 0) {
        return true;
    }
    // Balances the successful init above, so a failed open leaves no reference on the audio
    // subsystem.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

Audio::Audio() {
    for (const auto& [name, recipe] : Synth::GameRecipes()) {
        _clips[name].recipe = recipe;
    }
}

Audio::~Audio() {
    Close();
}

void Audio::OpenDevice() {
    {
        QuietAlsa quiet;
        if (!TryOpenDevice()) {
            // No sound card (servers, CI): sound stays off and no audio thread of SDL's keeps running.
            Log::Warning(std::string("no sound device (") + Mix_GetError() + "): sound is off");
            return;
        }
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may differ from the requested rate and channels, so clips are rendered from the
    // values reported here.
    Mix_QuerySpec(&frequency, &format, &channels);
    _frequency = frequency;
    _format = format;
    _channels = channels;
    Mix_AllocateChannels(MIXER_CHANNELS);
    for (auto& [name, loaded] : _clips) {
        Synthesise(loaded, name);
    }
    _open.store(true, std::memory_order_release);
}

std::string Audio::DriverName() const {
    const char* driver = HasSound() ? SDL_GetCurrentAudioDriver() : nullptr;
    return driver != nullptr ? driver : "";
}

bool Audio::Open(AudioOutput output) {
    if (output == AudioOutput::Silent) {
        return false;
    }
    // A finished thread stays joinable until it is joined, so after a failed opening another
    // attempt starts only once WaitUntilOpened has run.
    if (!HasSound() && !_opener.joinable()) {
        _opener = std::thread([this] { OpenDevice(); });
    }
    return true;
}

void Audio::WaitUntilOpened() {
    if (_opener.joinable()) {
        _opener.join();
    }
}

void Audio::Close() {
    WaitUntilOpened();
    if (!HasSound()) {
        return;
    }
    // Playback stops before the chunks are freed, and the chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [name, loaded] : _clips) {
        FreeChunk(loaded);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _open.store(false, std::memory_order_release);
}

void Audio::AddClip(const std::string& name, const Synth::Recipe& recipe) {
    WaitUntilOpened(); // the opening thread synthesises the clips
    Loaded& loaded = _clips[name];
    FreeChunk(loaded);
    loaded.recipe = recipe;
    if (HasSound()) {
        Synthesise(loaded, name);
    }
}

bool Audio::HasClip(const std::string& name) const {
    return _clips.contains(name);
}

// Computed from the recipe, so the length is available without a device.
float Audio::ClipLength(const std::string& name) const {
    auto it = _clips.find(name);
    return it == _clips.end() ? 0.0f : Synth::Length(it->second.recipe);
}

bool Audio::Play(const std::string& name, float volume) {
    if (_muted) {
        return false;
    }
    auto it = _clips.find(name);
    if (it == _clips.end()) {
        Log::Warning("unknown sound clip " + name);
        return false;
    }
    // Raised before the sound check, so listeners hear of clips on silent runs too, but not of
    // muted or unknown ones.
    onPlayed.Raise(name);
    if (!HasSound() || it->second.chunk == nullptr) {
        return false;
    }
    const int channel = Mix_PlayChannel(-1, it->second.chunk, 0);
    if (channel < 0) {
        return false;
    }
    // A channel keeps its last volume, so it is set on each play; 0.5 becomes 64 of 128.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    return true;
}

void Audio::Synthesise(Loaded& loaded, const std::string& name) {
    loaded.clip = std::make_unique<AudioClip>(name, Synth::Render(loaded.recipe, _frequency), _frequency);
    loaded.pcm = loaded.clip->ToPcm(_format, _channels);
    if (loaded.pcm.empty()) {
        Log::Warning("sound clip " + name + " cannot be made for the mixer's format");
        return;
    }
    // The chunk refers to the PCM buffer without copying it, so the vector must not change while
    // the chunk exists.
    loaded.chunk = Mix_QuickLoad_RAW(loaded.pcm.data(), static_cast<Uint32>(loaded.pcm.size()));
}

void Audio::FreeChunk(Loaded& loaded) {
    if (loaded.chunk != nullptr) {
        // Freed before the buffer is cleared, because Mix_FreeChunk also stops channels still
        // playing it.
        Mix_FreeChunk(loaded.chunk);
        loaded.chunk = nullptr;
    }
    loaded.pcm.clear();
}

} // namespace Engine
