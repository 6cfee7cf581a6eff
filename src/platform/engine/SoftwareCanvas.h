#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// A rectangle of whole pixels, [x0, x1) x [y0, y1), top-left origin.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    // True when it holds no pixel.
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    // Number of pixels it holds.
    long Area() const { return Empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
    // The pixels both hold.
    PixelBox Intersect(const PixelBox& other) const;
    // The smallest box holding both (an empty box adds nothing).
    PixelBox Union(const PixelBox& other) const;
    // True when every pixel of the other box is in this one.
    bool Holds(const PixelBox& other) const;
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// Draws into 32-bit 0x00RRGGBB pixels without any library: filled rectangles, stretched parts of pictures
// (the nearest picture pixel) and alpha masks in a colour (text), blended by alpha times a tint, limited to
// a clip box. Every pixel is worked out from the whole draw's geometry, never from where the clip starts,
// so drawing with a smaller clip gives exactly the pixels drawing everything would give there: a frame can
// be redrawn in parts. A draw covers the pixels whose centres lie inside its rectangle.
class SoftwareCanvas {
public:
    // A picture in 0xAARRGGBB words (the canvas' colour layout with alpha on top), row-major from the top.
    struct Texels {
        const std::uint32_t* argb = nullptr;
        int width = 0, height = 0;
        bool opaque = false; // every pixel has full alpha
    };
    // The part of a picture to draw, in its pixels.
    struct Source {
        int x = 0, y = 0, width = 0, height = 0;
        friend bool operator==(const Source&, const Source&) = default;
    };
    // A colour or tint as bytes.
    struct Rgba {
        std::uint8_t r = 255, g = 255, b = 255, a = 255;
        friend bool operator==(const Rgba&, const Rgba&) = default;
    };

    // Draws into the pixels (pitch in 32-bit words per row) of a target of the size.
    SoftwareCanvas(std::uint32_t* pixels, int width, int height, int pitch);

    // The whole target.
    PixelBox Whole() const { return {0, 0, _width, _height}; }
    // The pixels a rectangle covers (their centres inside it), within the target.
    PixelBox Covered(float x, float y, float width, float height) const;
    // Fills the target's pixels of the box with a colour, no blending.
    void Clear(const PixelBox& box, Rgba color);
    // Fills a rectangle, blended by the colour's alpha.
    void Fill(const PixelBox& clip, float x, float y, float width, float height, Rgba color);
    // Draws part of a picture stretched to a rectangle, tinted and blended.
    void Blit(const PixelBox& clip, const Texels& texels, const Source& source, float x, float y, float width,
              float height, Rgba tint);
    // Draws an alpha mask (width x height bytes) with its top-left pixel at (x, y), in a colour.
    void Mask(const PixelBox& clip, const std::uint8_t* alpha, int width, int height, int x, int y,
              Rgba color);

private:
    // The target's pixels of a row.
    std::uint32_t* Row(int y) const { return _pixels + static_cast<std::ptrdiff_t>(y) * _pitch; }

    std::uint32_t* _pixels;
    int _width, _height, _pitch;
    std::vector<int> _columns; // picture column for each drawn column of a stretched draw
};

} // namespace Engine
