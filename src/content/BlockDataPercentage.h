#pragma once

#include "platform/engine/Math.h"

namespace Brannok {

struct BlockData;

// One entry of a cave's block list: a block and its slice [x, y) of the 0-100 spawn draw.
struct BlockDataPercentage {
    // The block.
    const Brannok::BlockData* BlockData = nullptr;
    // Lower bound x (inclusive) and upper bound y (exclusive) of the slice, on the scale 0-100.
    Engine::Vec2 SpawnPercentage;

    // Sets the slice's lower bound.
    void SetMinChance(float value) { SpawnPercentage.x = value; }
    // Sets the slice's upper bound.
    void SetMaxChance(float value) { SpawnPercentage.y = value; }
};

} // namespace Brannok
