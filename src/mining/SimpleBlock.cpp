/*
 * Builds a grid of equal tiles, tinted from the block's particle colour, and hides or shows them
 * to display damage. The tile's active flag is the only record of breakage: BreakPart clears it,
 * IsPartBroken reads it and ResetVisual sets it again.
 */
#include "mining/SimpleBlock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/BlockData.h"
#include "platform/engine/Image.h"

namespace Brannok {

namespace {

// Side of the square block picture in canvas units.
constexpr float BLOCK_SIDE = 300.0f;

// Lightens or darkens a colour a little, so neighbouring tiles read as separate stones.
Engine::Color Shade(Engine::Color color, int index) {
    const float factor = (index % 2 == 0) ? 1.0f : 0.85f;
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

} // namespace

SimpleBlock::SimpleBlock(const BlockData& block, int partCount) : BlockBase(block.Id) {
    Size = {BLOCK_SIDE, BLOCK_SIDE};
    // Columns are the square root rounded up and rows follow by rounding up: 5 parts give 3
    // columns and 2 rows, so tiles of 100 by 150 with one place left empty. The minimum of 1 keeps
    // the division defined for zero parts.
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(partCount)))));
    const int rows = (partCount + columns - 1) / columns;
    const Engine::Vec2 tile{BLOCK_SIDE / static_cast<float>(columns), BLOCK_SIDE / static_cast<float>(rows)};
    for (int i = 0; i < partCount; ++i) {
        auto& part = Add<Engine::Image>("Part" + std::to_string(i));
        part.Size = tile;
        // Tile centres measured from the block's centre: in a 3 by 2 grid, part 0 lands at (-100,
        // 75).
        part.AnchoredPosition = {(static_cast<float>(i % columns) + 0.5f) * tile.x - BLOCK_SIDE / 2,
                                 BLOCK_SIDE / 2 - (static_cast<float>(i / columns) + 0.5f) * tile.y};
        part.SetColor(Shade(block.BreakBlockParticleColor, i + i / columns));
        part.SetRaycastTarget(false);
        _parts.push_back(&part);
    }
}

void SimpleBlock::ResetVisual() {
    // Parts before the current index keep their state, so damage already done stays visible.
    for (int i = CurrentIndex(); i < PartCount(); ++i) {
        _parts[i]->SetActive(true);
    }
}

bool SimpleBlock::IsPartBroken(int index) const {
    return !_parts.at(index)->ActiveSelf();
}

void SimpleBlock::BreakPart(int index, bool) {
    _parts[index]->SetActive(false);
}

} // namespace Brannok
