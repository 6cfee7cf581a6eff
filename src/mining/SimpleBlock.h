#pragma once

#include <vector>

#include "mining/BlockBase.h"

namespace Brannok {

struct BlockData;

// The plainest block kind: a picture cut into a grid of tiles that vanish one by one as the block loses
// health. Used when a block names a kind nobody has registered, and by tests.
class SimpleBlock : public BlockBase {
public:
    // Seconds a destroyed simple block stays on screen.
    static constexpr float DISABLE_DELAY = 0.6f;

    // Creates the object with `partCount` tile nodes as its parts.
    SimpleBlock(const BlockData& block, int partCount);

    // Shows every part from the current index on.
    void ResetVisual() override;
    // True when the part at the index has broken off.
    bool IsPartBroken(int index) const;

protected:
    int PartCount() const override { return static_cast<int>(_parts.size()); }
    void BreakPart(int index, bool explosion) override;
    float DisableDelay() const override { return DISABLE_DELAY; }

private:
    std::vector<Engine::Node*> _parts;
};

} // namespace Brannok
