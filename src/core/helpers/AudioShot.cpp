/*
 * Plays a clip and counts its length down in Update, deactivating once the time is used up.
 */
#include "core/helpers/AudioShot.h"

#include "platform/engine/Audio.h"

namespace Brannok {

AudioShot::AudioShot(Engine::Audio& audio) : PoolObject("AudioShot"), _audio(audio) {}

bool AudioShot::Play(const std::string& clip) {
    const bool heard = _audio.Play(clip);
    _timeLeft = _audio.ClipLength(clip);
    // With no length to wait for, the player is freed at once.
    if (_timeLeft <= 0) {
        Deactivate();
    }
    return heard;
}

void AudioShot::Update(float dt) {
    _timeLeft -= dt;
    if (_timeLeft <= 0) {
        Deactivate();
    }
}

} // namespace Brannok
