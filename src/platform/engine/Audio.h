#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Event.h"
#include "platform/engine/Synth.h"

struct Mix_Chunk;

namespace Engine {

// Where an opened mixer sends its sound.
enum class AudioOutput {
    Device, // the machine's sound device; without one, silence (said once)
    Silent, // SDL's "dummy" driver straight away, without probing any device (headless runs)
};

// One-shot sound effects on SDL_mixer. Opening the device falls back to SDL's "dummy" audio driver when
// there is no sound device, saying once that sound is off, and to no mixer at all when that fails too;
// playing then does nothing but the game runs the same. Clips are synthesised at open time in the format
// the mixer reports.
class Audio {
public:
    // Creates a closed audio service (no sound until Open()).
    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Opens the mixer on the output (with the fallbacks above) and synthesises the game's clips; true when
    // a mixer is open.
    bool Open(AudioOutput output = AudioOutput::Device);
    // Stops every sound, frees the clips and closes the mixer.
    void Close();
    // True when a mixer is open and clips can be heard.
    bool HasSound() const { return _open; }
    // The SDL audio driver the mixer plays through ("dummy" when silent; empty while closed).
    std::string DriverName() const;

    // Adds or replaces a clip made from a recipe (synthesised now when the mixer is open).
    void AddClip(const std::string& name, const Synth::Recipe& recipe);
    // True when a clip of that name exists.
    bool HasClip(const std::string& name) const;
    // Length of a clip in seconds (0 for an unknown clip), so callers can free a sound player when it ends.
    float ClipLength(const std::string& name) const;

    // Plays a clip once at a volume in 0..1; false when muted, unknown, or with no free channel or no sound.
    bool Play(const std::string& name, float volume = 1.0f);
    // Silences (true) or allows (false) every later Play; the game drives it from its sound setting.
    void SetMuted(bool muted) { _muted = muted; }
    // True while muted.
    bool IsMuted() const { return _muted; }

    // Raised with the clip's name each time Play accepts a clip (also with no sound device), for tests and
    // logs.
    Event<const std::string&> onPlayed;

private:
    struct Loaded {
        Synth::Recipe recipe;
        std::unique_ptr<AudioClip> clip;
        std::vector<std::uint8_t> pcm; // must outlive the chunk that points into it
        Mix_Chunk* chunk = nullptr;
    };
    bool OpenMixer(AudioOutput output);
    void Synthesise(Loaded& loaded, const std::string& name);
    void FreeChunk(Loaded& loaded);

    bool _open = false;
    bool _muted = false;
    int _frequency = 0;
    std::uint16_t _format = 0;
    int _channels = 0;
    std::map<std::string, Loaded> _clips;
};

} // namespace Engine
