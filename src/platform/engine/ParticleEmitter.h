#pragma once

#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/Random.h"
#include "platform/engine/Sprite.h"

namespace Engine {

// A small CPU particle effect (block debris, sparkles): Emit(n) throws n particles from the node's pivot
// in random directions within a spread around a direction, with random speeds; they fall under gravity,
// may shrink and fade, and vanish after their lifetime. Particles live in canvas space, so moving the
// emitter does not drag particles already thrown. Drawn as squares, or as the sprite when one is set.
// The emitter has its own seeded random source so effects never change the game's random draws.
class ParticleEmitter : public Node {
public:
    // How particles are thrown and how they look.
    struct Settings {
        float lifetime = 0.6f; // seconds a particle lives
        float minSpeed = 150;  // canvas units per second
        float maxSpeed = 400;
        float direction = 90;   // degrees, counter-clockwise from the +x axis (90 = up)
        float spread = 360;     // full angle of the cone particles are thrown in
        float gravity = -900;   // vertical acceleration in canvas units per second squared
        float size = 12;        // side of a particle's square when thrown
        float endSize = 12;     // side at the end of its life
        Color color;            // tint when thrown
        Color endColor;         // tint at the end of its life (alpha included)
        bool fade = true;       // also fade alpha to 0 over the lifetime
        float emissionRate = 0; // particles per second emitted while playing (0: bursts only)
    };
    // One live particle.
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
    };

    // Creates an emitter with default settings, not playing.
    explicit ParticleEmitter(std::string name, std::uint64_t seed = 7);

    // Settings in use.
    const Settings& GetSettings() const { return _settings; }
    // Replaces the settings (live particles keep flying).
    void SetSettings(const Settings& settings) { _settings = settings; }
    // Sprite drawn per particle, null for squares.
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    // Throws count particles now; a hidden emitter throws none.
    void Emit(int count);
    // Starts continuous emission at the settings' rate.
    void Play() { _playing = true; }
    // Stops continuous emission (live particles finish).
    void Stop() { _playing = false; }
    // True while emitting continuously.
    bool IsPlaying() const { return _playing; }
    // Removes every live particle.
    void Clear() { _particles.clear(); }
    // Live particles.
    const std::vector<Particle>& Particles() const { return _particles; }

    // Moves, ages and emits particles.
    void Update(float dt) override;
    // Draws every live particle.
    void Draw(RenderDevice& device) const override;
    // A hidden emitter drops its particles.
    void OnHidden() override { Clear(); }

private:
    Settings _settings;
    SpritePtr _sprite;
    Random _random;
    std::vector<Particle> _particles;
    bool _playing = false;
    float _emitCarry = 0;
};

} // namespace Engine
