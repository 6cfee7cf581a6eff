#pragma once

#include "ui/effects/PoolEffect.h"

namespace Brannok::UI {

// A critical hit: a hot impact star that punches out of the block near where the pickaxe struck, with a
// white flash and a spray of sparks, and a short jolt of the block. Light play: the star and fewer
// sparks, no flash.
class CriticalDamageVFX : public PoolEffect {
public:
    // Builds the effect's pictures and sparks (clear until played).
    CriticalDamageVFX(UIFeedback& feedback, const FeedbackData::Effect& look);

protected:
    void Begin() override;
    void Animate(float progress) override;

private:
    Engine::Image* _flash = nullptr;
    Engine::Image* _star = nullptr;
    Engine::Image* _core = nullptr;
    Engine::ParticleEmitter* _sparks = nullptr;
    Engine::Vec2 _offset;
};

} // namespace Brannok::UI
