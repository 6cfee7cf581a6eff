#pragma once

#include <string>

#include "mining/pools/PoolObject.h"

namespace Engine {
class Audio;
}

namespace Brannok {

// A pooled one-shot sound player: plays one clip and, after the clip's length, deactivates itself, which
// puts it back into the sound pool. Callers take one from the pool and play only while sounds are on.
class AudioShot : public PoolObject {
public:
    // A player on the audio service (which must outlive it).
    explicit AudioShot(Engine::Audio& audio);

    // Plays the clip once; the player stays busy for the clip's length (none for an unknown clip). False
    // when the clip was not heard (unknown, muted, no sound device).
    bool Play(const std::string& clip);
    // Counts down the clip and frees the player when it ends.
    void Update(float dt) override;

private:
    Engine::Audio& _audio;
    float _timeLeft = 0;
};

} // namespace Brannok
