#include "platform/engine/Audio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/engine/Log.h"

namespace Engine {
namespace {

constexpr int MIXER_CHANNELS = 16;
constexpr int SAMPLE_RATE = 44100;
constexpr int CHUNK_BYTES = 1024;

bool TryOpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, CHUNK_BYTES) == 0) {
        return true;
    }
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

bool Audio::OpenMixer() {
    if (TryOpenDevice()) {
        return true;
    }
    const std::string reason = Mix_GetError();
    // No sound card (servers, CI): the dummy driver keeps the mixer's timing without output.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (TryOpenDevice()) {
        return true;
    }
    Log::Warning("no audio device (" + reason + "), running without sound");
    return false;
}

bool Audio::Open() {
    if (_open) {
        return true;
    }
    if (!OpenMixer()) {
        return false;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    _frequency = frequency;
    _format = format;
    _channels = channels;
    Mix_AllocateChannels(MIXER_CHANNELS);
    _open = true;
    for (auto& [name, loaded] : _clips) {
        Synthesise(loaded, name);
    }
    return true;
}

void Audio::Close() {
    if (!_open) {
        return;
    }
    Mix_HaltChannel(-1);
    for (auto& [name, loaded] : _clips) {
        FreeChunk(loaded);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _open = false;
}

void Audio::AddClip(const std::string& name, const Synth::Recipe& recipe) {
    Loaded& loaded = _clips[name];
    FreeChunk(loaded);
    loaded.recipe = recipe;
    if (_open) {
        Synthesise(loaded, name);
    }
}

bool Audio::HasClip(const std::string& name) const {
    return _clips.contains(name);
}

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
    onPlayed.Raise(name);
    if (!_open || it->second.chunk == nullptr) {
        return false;
    }
    const int channel = Mix_PlayChannel(-1, it->second.chunk, 0);
    if (channel < 0) {
        return false;
    }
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
    loaded.chunk = Mix_QuickLoad_RAW(loaded.pcm.data(), static_cast<Uint32>(loaded.pcm.size()));
}

void Audio::FreeChunk(Loaded& loaded) {
    if (loaded.chunk != nullptr) {
        Mix_FreeChunk(loaded.chunk);
        loaded.chunk = nullptr;
    }
    loaded.pcm.clear();
}

} // namespace Engine
