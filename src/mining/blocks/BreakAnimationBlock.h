#pragma once

#include <vector>

#include "mining/blocks/PartBlock.h"

namespace Brannok {

// A block that cracks instead of chipping: its first parts are crack stages drawn over the intact
// picture, shown one after another as health falls; at destruction the cracks vanish and every
// fragment of the picture is thrown at once.
class BreakAnimationBlock : public PartBlock {
public:
    // Name block definitions use for this kind.
    static constexpr const char* KIND = "BreakAnimationBlock";
    // Crack stages drawn over the block.
    static constexpr int CRACK_STAGES = 4;
    // Fragments the picture flies apart into.
    static constexpr int FRAGMENTS = 12;
    // Seconds a destroyed object stays on screen.
    static constexpr float DISABLE_DELAY = 1.25f;

    // Builds the object of a block: fragments with the crack stages above them, all cracks hidden.
    explicit BreakAnimationBlock(const BlockData& block);

    // Shows crack stages until F - ceil(F x value) of the F stages are visible; at 0 hides them all,
    // throws every fragment and starts the disable delay. Ignored once destroyed.
    void SetDestroy(float value, bool explosion) override;
    // Hides every crack stage and puts every fragment back at rest.
    void ResetVisual() override;
    // Cracks are drawn over the unbroken picture: the picture stays whole until destruction.
    bool IsWhole() const override { return !IsDestroyed(); }

    // The crack stage images, in showing order.
    const std::vector<Engine::Image*>& CrackStages() const { return _cracks; }

private:
    std::vector<Engine::Image*> _cracks;
};

} // namespace Brannok
