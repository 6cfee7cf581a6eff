#pragma once

#include <array>

#include "ui/effects/PoolEffect.h"

namespace Brannok::UI {

// The impulse rune firing: two cold blue shock waves, rings of glowing beads, race out of the block one
// after the other, throwing blue sparks, and the blocks jolt as the chain breaks them. Light play: one
// wave and fewer sparks.
class ImpulseVFX : public PoolEffect {
public:
    // Shock waves of a full play.
    static constexpr int WAVES = 2;
    // Beads around one wave.
    static constexpr int BEADS = 18;

    // Builds the effect's beads and sparks (clear until played).
    ImpulseVFX(UIFeedback& feedback, const FeedbackData::Effect& look);

protected:
    void Begin() override;
    void Animate(float progress) override;

private:
    std::array<std::array<Engine::Image*, BEADS>, WAVES> _waves{};
    Engine::ParticleEmitter* _sparks = nullptr;
};

} // namespace Brannok::UI
