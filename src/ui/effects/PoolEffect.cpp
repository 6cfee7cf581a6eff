/*
 * Runs one timed play of a pooled effect from activation to deactivation. Activation restarts the
 * clock and fixes the quality for the whole play, then calls the derived class's Begin once and
 * Animate with 0. Each later update calls Animate with the share of the duration gone by, until 1
 * ends the play.
 */
#include "ui/effects/PoolEffect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Image.h"
#include "ui/effects/UIFeedback.h"

namespace Brannok::UI {

PoolEffect::PoolEffect(std::string name, UIFeedback& feedback, const FeedbackData::Effect& look)
    : PoolObject(std::move(name)), _feedback(feedback), _look(look) {
    Size = {look.Size, look.Size};
}

int PoolEffect::SparkCount() const {
    if (!_light) {
        return _look.Particles;
    }
    // Without content data the share is 1, so nothing is cut. With 25 particles and a share of
    // 0.5, 12.5 rounds to 13.
    const float share = _feedback.Data() != nullptr ? _feedback.Data()->LowQualityShare : 1.0f;
    return static_cast<int>(std::lround(static_cast<float>(_look.Particles) * share));
}

void PoolEffect::OnShown() {
    _elapsed = 0;
    _playing = true;
    _light = _feedback.LowQuality();
    // The block centre is in canvas space, so the parent's pivot is subtracted to get an offset
    // within the parent.
    AnchoredPosition =
        Parent() != nullptr ? _feedback.BlockCentre() - Parent()->WorldPivot() : _feedback.BlockCentre();
    Begin();
    Animate(0);
}

void PoolEffect::Update(float dt) {
    // Runs before the playing check, so the node's own update happens even between plays.
    Engine::Node::Update(dt);
    if (!_playing) {
        return;
    }
    _elapsed += dt;
    // Capped at 1, so a long frame still draws the exact end state before the effect deactivates.
    const float progress = std::min(_elapsed / _look.Duration, 1.0f);
    Animate(progress);
    if (progress >= 1.0f) {
        _playing = false;
        Deactivate();
    }
}

Engine::Image& PoolEffect::AddPicture(const std::string& name, Engine::SpritePtr sprite, Engine::Color tint,
                                      float share) {
    auto& picture = Add<Engine::Image>(name);
    picture.SetSprite(std::move(sprite));
    picture.SetColor(tint);
    picture.Size = {_look.Size * share, _look.Size * share};
    Place(picture, {0, 0}, 1, 0);
    return picture;
}

Engine::ParticleEmitter& PoolEffect::AddSparks(const std::string& name,
                                               const Engine::ParticleEmitter::Settings& settings,
                                               std::uint64_t seed) {
    auto& sparks = Add<Engine::ParticleEmitter>(name, seed);
    sparks.SetSettings(settings);
    return sparks;
}

void PoolEffect::Place(Engine::Image& picture, Engine::Vec2 offset, float scale, float alpha,
                       float rotation) {
    picture.AnchoredPosition = offset;
    picture.Scale = {scale, scale};
    picture.Rotation = rotation;
    Engine::Color color = picture.GetColor();
    // A clear picture is not drawn at all, so hidden layers cost nothing and never change the tree.
    color.a = scale > 0.001f ? std::clamp(alpha, 0.0f, 1.0f) : 0.0f;
    picture.SetColor(color);
}

} // namespace Brannok::UI
