#pragma once

#include <array>

#include "ui/effects/PoolEffect.h"

namespace Brannok::UI {

// The treasury rune's pick becoming the current block: a ring of gold twinkles swells out around the block
// and circles it while gold glints rise off it. Light play: the ring and fewer glints.
class TreasuryRuneVFX : public PoolEffect {
public:
    // Twinkles circling the block.
    static constexpr int TWINKLES = 10;

    // Builds the effect's twinkles and glints (clear until played).
    TreasuryRuneVFX(UIFeedback& feedback, const FeedbackData::Effect& look);

protected:
    void Begin() override;
    void Animate(float progress) override;

private:
    std::array<Engine::Image*, TWINKLES> _twinkles{};
    Engine::ParticleEmitter* _glints = nullptr;
};

} // namespace Brannok::UI
