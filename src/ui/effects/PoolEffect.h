#pragma once

#include <cstdint>
#include <string>

#include "content/FeedbackData.h"
#include "mining/pools/PoolObject.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Sprite.h"

namespace Engine {
class Image;
}

namespace Brannok::UI {

class UIFeedback;

// Base of the pooled mining effects. Taking one from its pool with the active flag set plays it: it
// moves to the block, lays out its pictures and sparks (lighter at low graphics quality), animates them
// on its own clock for the effect's duration and then deactivates itself, back into its pool.
class PoolEffect : public PoolObject {
public:
    // An effect of the look (content that outlives it) played through the feedback.
    PoolEffect(std::string name, UIFeedback& feedback, const FeedbackData::Effect& look);

    // Starts a play at the block.
    void OnShown() override;
    // Advances the play; deactivates the effect when it ends.
    void Update(float dt) override;
    // True when the play in progress is the light one (low graphics quality).
    bool IsLight() const { return _light; }
    // Sparks this play throws: the look's count, cut to the low-quality share when light.
    int SparkCount() const;

protected:
    // Sets up the pictures and sparks for a new play (IsLight() is already known).
    virtual void Begin() = 0;
    // Shows the play at a progress 0..1.
    virtual void Animate(float progress) = 0;
    // Adds a picture of the sprite and tint, `share` of the look's size across, clear until placed.
    Engine::Image& AddPicture(const std::string& name, Engine::SpritePtr sprite, Engine::Color tint,
                              float share);
    // Adds a spark emitter with its own seed, so effects never touch the game's random draws.
    Engine::ParticleEmitter& AddSparks(const std::string& name,
                                       const Engine::ParticleEmitter::Settings& settings, std::uint64_t seed);
    // Shows a picture at an offset from the effect's centre with a scale, opacity and turn (clear at 0).
    static void Place(Engine::Image& picture, Engine::Vec2 offset, float scale, float alpha,
                      float rotation = 0);

    UIFeedback& _feedback;
    const FeedbackData::Effect& _look;

private:
    float _elapsed = 0;
    bool _playing = false;
    bool _light = false;
};

} // namespace Brannok::UI
