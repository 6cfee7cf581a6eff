/*
 * Simulates particles in canvas space and draws them as squares or sprites. Each Update ages and
 * moves the live particles, drops the expired ones and then emits new ones through Emit, which
 * bursts also use. Draw changes no particle: it derives colour and size from the age, so new
 * settings also alter particles already in flight.
 */
#include "platform/engine/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/RenderDevice.h"

namespace Engine {
namespace {

Color LerpColor(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

} // namespace

ParticleEmitter::ParticleEmitter(std::string name, std::uint64_t seed)
    : Node(std::move(name)), _random(seed) {}

void ParticleEmitter::Emit(int count) {
    // A hidden emitter is not updated, so what it threw would never age and go.
    if (!ActiveInHierarchy()) {
        return;
    }
    const Vec2 origin = WorldPivot();
    for (int i = 0; i < count; ++i) {
        // Half the cone lies on each side of the direction: direction 90 with spread 60 gives
        // angles from 60 to 120 degrees.
        const float half = _settings.spread * 0.5f;
        const float degrees = _settings.direction + _random.Range(-half, half);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float speed = _random.Range(_settings.minSpeed, _settings.maxSpeed);
        _particles.push_back({origin, {std::cos(radians) * speed, std::sin(radians) * speed}, 0});
    }
}

void ParticleEmitter::Update(float dt) {
    for (Particle& p : _particles) {
        p.age += dt;
        // Gravity changes the velocity first, so this step's movement already uses the new speed.
        p.velocity.y += _settings.gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(_particles, [this](const Particle& p) { return p.age >= _settings.lifetime; });
    if (_playing && _settings.emissionRate > 0) {
        // The fraction carries over between frames: at rate 30 and dt 1/60 each frame adds 0.5, so
        // one particle appears every second frame instead of none.
        _emitCarry += _settings.emissionRate * dt;
        const int count = static_cast<int>(_emitCarry);
        _emitCarry -= static_cast<float>(count);
        Emit(count);
    }
}

void ParticleEmitter::Draw(RenderDevice& device) const {
    const float alpha = EffectiveAlpha();
    const float scale = WorldScale().x;
    for (const Particle& p : _particles) {
        // A lifetime of zero or less counts as finished, which avoids dividing by zero.
        const float t = _settings.lifetime > 0 ? std::clamp(p.age / _settings.lifetime, 0.0f, 1.0f) : 1.0f;
        Color color = LerpColor(_settings.color, _settings.endColor, t);
        // The fade multiplies the blended alpha: halfway from alpha 1 to 0, 0.5 becomes 0.25.
        color.a *= alpha * (_settings.fade ? 1 - t : 1);
        const float side = Lerp(_settings.size, _settings.endSize, t) * scale;
        if (color.a <= 0 || side <= 0) {
            continue;
        }
        const Rect rect{p.position.x - side * 0.5f, p.position.y - side * 0.5f, side, side};
        if (_sprite) {
            device.DrawSprite(*_sprite, rect, color, 0, p.position);
        } else {
            device.FillRect(rect, color, 0, p.position);
        }
    }
}

} // namespace Engine
