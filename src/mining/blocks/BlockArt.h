#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

namespace Brannok {

struct BlockData;

// Draws the picture of a block from its definition (sprite name, break colour, surface) and cuts it into
// the shards that break off as the block loses health. Pictures are made at the size they are shown, one
// pixel per canvas unit, so shards are copied unscaled. Every picture is drawn once per block sprite and
// part count and then shared, so the pools can create objects freely.
class BlockArt {
public:
    // Side of a block object on the canvas, in canvas units.
    static constexpr float BLOCK_SIDE = 300.0f;
    // Side of the drawn picture in pixels: one pixel per canvas unit, so shards are drawn unscaled.
    static constexpr int PICTURE_PIXELS = 300;
    // Side in pixels of the grid the art was designed on; its few per-pixel details (sand grains,
    // cracks) keep that grid, drawn larger, so a block looks as designed.
    static constexpr int DESIGN_PIXELS = 128;

    // One shard of the picture: its own cropped sprite and where it rests inside the block.
    struct Piece {
        Engine::SpritePtr sprite;
        Engine::Vec2 position; // centre, relative to the block's centre, y up
        Engine::Vec2 size;     // canvas units
    };

    // The whole picture cut into shards, in breaking order (outer shards first, the core last).
    struct Cut {
        Engine::SpritePtr whole;  // the picture without the cut
        Engine::SpritePtr intact; // every shard in its place, seams included: the unbroken block in one copy
        std::vector<Piece> pieces;
    };

    // The block's picture cut into `pieceCount` shards.
    static std::shared_ptr<const Cut> Pieces(const BlockData& block, int pieceCount);
    // The block's picture made smaller, `pixels` a side (each pixel the average of the picture's pixels it
    // covers), for the lists and panels that show a cave by its first block; it holds a fraction of the
    // memory of the full picture and its cut.
    static Engine::SpritePtr Icon(const BlockData& block, int pixels);
    // Crack overlays of the block's size, one per stage; each stage draws only its own new cracks, so
    // showing stages 0..k together shows the damage of stage k.
    static std::shared_ptr<const std::vector<Engine::SpritePtr>> Cracks(const BlockData& block,
                                                                        int stageCount);
};

} // namespace Brannok
