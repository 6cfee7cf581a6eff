#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Event.h"
#include "platform/engine/Synth.h"

struct Mix_Chunk;

namespace Engine {

// Where sound goes.
enum class AudioOutput {
    Device, // the machine's sound device; without one, silence (said once)
    Silent, // nowhere: no device is probed or opened (headless runs)
};

// One-shot sound effects on SDL_mixer. The sound device is opened on a thread of its own while the game
// starts, so probing it never holds up a frame; sounds played before it is open are not heard. Without a
// sound device sound is off (said once) and nothing of SDL's audio is left running, so quitting waits for
// no audio thread. Playing without sound does nothing but the game runs the same. Clips are synthesised
// when the mixer opens, in the format it reports.
class Audio {
public:
    // Creates a closed audio service (no sound until Open()).
    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Device: starts opening the mixer on the sound device (and synthesising the game's clips) on a thread
    // of its own and returns true; Silent: opens nothing and returns false.
    bool Open(AudioOutput output = AudioOutput::Device);
    // Waits until a started opening has succeeded or failed.
    void WaitUntilOpened();
    // Stops every sound, frees the clips and closes the mixer (waiting for an opening first).
    void Close();
    // True when a mixer is open and clips can be heard.
    bool HasSound() const { return _open.load(std::memory_order_acquire); }
    // The SDL audio driver the mixer plays through (empty while there is no mixer).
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
    // Opens the mixer on the sound device and synthesises every clip (on the opening thread).
    void OpenDevice();
    void Synthesise(Loaded& loaded, const std::string& name);
    void FreeChunk(Loaded& loaded);

    std::thread _opener;            // opens the device while the game starts
    std::atomic<bool> _open{false}; // set once the mixer and every clip are ready
    bool _muted = false;
    int _frequency = 0;
    std::uint16_t _format = 0;
    int _channels = 0;
    std::map<std::string, Loaded> _clips;
};

} // namespace Engine
