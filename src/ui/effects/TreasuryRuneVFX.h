#pragma once

#include "ui/effects/PoolEffect.h"

namespace Brannok::UI {

// The treasury rune's pick becoming the current block: slow golden rays turn around the block behind a
// warm glow while gold glints rise off it. Light play: the rays and fewer glints, no glow.
class TreasuryRuneVFX : public PoolEffect {
public:
    // Builds the effect's pictures and glints (clear until played).
    TreasuryRuneVFX(UIFeedback& feedback, const FeedbackData::Effect& look);

protected:
    void Begin() override;
    void Animate(float progress) override;

private:
    Engine::Image* _rays = nullptr;
    Engine::Image* _glow = nullptr;
    Engine::ParticleEmitter* _glints = nullptr;
};

} // namespace Brannok::UI
