#pragma once

#include <array>

#include "ui/effects/PoolEffect.h"

namespace Brannok::UI {

// Dynamite going off through several blocks: three blasts one after another across the block, each a
// white flash under a ragged fireball with a yellow-hot core, then smoke rolling up, debris thrown out and a
// hard shake of the blocks. Light play: one blast and fewer pieces of debris, no smoke.
class DynamiteVFX : public PoolEffect {
public:
    // Blasts of a full play.
    static constexpr int BLASTS = 3;
    // Smoke puffs of a full play.
    static constexpr int PUFFS = 3;

    // Builds the effect's pictures and debris (clear until played).
    DynamiteVFX(UIFeedback& feedback, const FeedbackData::Effect& look);

protected:
    void Begin() override;
    void Animate(float progress) override;

private:
    std::array<Engine::Image*, BLASTS> _flashes{};
    std::array<Engine::Image*, BLASTS> _fires{};
    std::array<Engine::Image*, BLASTS> _cores{};
    std::array<Engine::Image*, PUFFS> _smoke{};
    Engine::ParticleEmitter* _debris = nullptr;
};

} // namespace Brannok::UI
