#pragma once

#include <cstdint>

#include "platform/engine/SoftwareCanvas.h"

namespace Engine {

// One draw of a frame on the software canvas, kept so the next frame can tell what changed: what is drawn,
// where (in canvas pixels, y down), limited to which clip, and the pixels it may change. Two equal commands
// draw the same pixels.
struct DrawCommand {
    // What is drawn.
    enum class Kind : std::uint8_t {
        Fill,   // a rectangle in a colour
        Sprite, // a part of a picture, stretched, not turned
        Turned, // a part of a picture (or a white pixel, for a turned rectangle) turned around a pivot
        Text,   // an alpha mask in a colour
    };

    Kind kind = Kind::Fill;
    bool smooth = false;           // turned pictures: blend the four nearest pixels
    SoftwareCanvas::Rgba color;    // the fill's or text's colour, the picture's tint
    float x = 0, y = 0;            // top-left corner, before turning
    float width = 0, height = 0;   // size, before turning
    float pivotX = 0, pivotY = 0;  // turned around this point
    float degrees = 0;             // counter-clockwise on screen
    SoftwareCanvas::Source source; // the picture's part, in its pixels (texts: the whole mask)
    std::uint64_t image = 0;       // the picture's or text mask's unique id (0 for fills)
    const void* payload = nullptr; // the picture or mask itself, alive while its frame is drawn
    PixelBox clip;                 // the clip in force
    PixelBox bounds;               // the pixels it may change, within the clip

    // True when it paints every pixel of its bounds with full alpha, hiding whatever was drawn before.
    bool opaque = false;

    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

} // namespace Engine
