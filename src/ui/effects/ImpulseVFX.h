#pragma once

#include <array>

#include "ui/effects/PoolEffect.h"

namespace Brannok::UI {

// The impulse rune firing: two cold blue shock waves race out of the block one after the other over an
// electric glow, throwing blue sparks, and the blocks jolt as the chain breaks them. Light play: one wave
// and fewer sparks, no glow.
class ImpulseVFX : public PoolEffect {
public:
    // Builds the effect's pictures and sparks (clear until played).
    ImpulseVFX(UIFeedback& feedback, const FeedbackData::Effect& look);

protected:
    void Begin() override;
    void Animate(float progress) override;

private:
    std::array<Engine::Image*, 2> _waves{};
    Engine::Image* _glow = nullptr;
    Engine::ParticleEmitter* _sparks = nullptr;
};

} // namespace Brannok::UI
