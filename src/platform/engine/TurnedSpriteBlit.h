#pragma once

#include <cstdint>

namespace Engine {

class Sprite;

// Draws a part of a sprite turned and stretched straight into 32-bit 0x00RRGGBB pixels, blended by the
// sprite's alpha times a tint (the software renderer's "blend" look), taking the nearest sprite pixel or,
// smooth, a blend of the four nearest. It walks only the pixels the turned picture covers, with no
// temporary picture, which is what makes spinning shards cheap on a machine without a graphics card.
class TurnedSpriteBlit {
public:
    // Where to draw: the pixels and the rectangle drawing is limited to.
    struct Target {
        std::uint32_t* pixels = nullptr;
        int pitch = 0; // 32-bit words per row
        int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
    };
    // What to draw, in target pixels (y down).
    struct Draw {
        int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0; // part of the sprite
        float x = 0, y = 0, width = 0, height = 0;                       // destination before turning
        float pivotX = 0, pivotY = 0;                                    // turned around this point
        float degrees = 0;                                               // counter-clockwise on screen
        std::uint8_t r = 255, g = 255, b = 255, a = 255;                 // tint
        bool smooth = false;                                             // blend neighbouring pixels
    };

    // A box of target pixels, [x0, x1) x [y0, y1).
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    // The target pixels the turned picture may change, before any clip.
    static Box Bounds(const Draw& draw);
    // Blends the turned picture into the target. Each pixel is worked out from the whole picture's
    // geometry, so a smaller clip draws exactly the pixels a larger one draws inside it.
    static void Blend(const Sprite& sprite, const Draw& draw, const Target& target);
};

} // namespace Engine
