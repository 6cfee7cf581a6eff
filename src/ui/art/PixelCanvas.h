#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

namespace Brannok::UI {

// A small software painter for the program-drawn art: anti-aliased shapes blended onto an RGBA
// buffer (x to the right, y downwards, in pixels), turned into an Engine::Sprite's pixels when done. Pixels
// are kept as premultiplied 8-bit channels and blended with integer arithmetic; only the edge pixels of a
// shape work out their coverage from a distance, the inside is covered whole.
class PixelCanvas {
public:
    // A point in pixels.
    struct Point {
        float x = 0, y = 0;
    };

    // How a shape's colour meets what is already painted.
    enum class Paint {
        Over,    // blended on top (a see-through colour lets the pixels below show)
        Replace, // takes the pixels' place (a see-through colour cuts a see-through hole)
    };

    // Paints a whole picture onto a fresh transparent canvas.
    using Painting = std::function<void(PixelCanvas&)>;

    // A transparent canvas of the size.
    PixelCanvas(int width, int height);

    // A sprite of the size whose pixels `paint` draws on a canvas the first time they are needed (when
    // the sprite is first shown), so art nobody looks at is never painted.
    static std::shared_ptr<Engine::Sprite> Deferred(int width, int height, std::string name, Painting paint);

    // A rounded rectangle from (x0, y0) to (x1, y1), filled with a vertical gradient top to bottom.
    void FillRoundedRect(float x0, float y0, float x1, float y1, float radius, Engine::Color top,
                         Engine::Color bottom, Paint paint = Paint::Over);
    // A circle.
    void FillCircle(float cx, float cy, float radius, Engine::Color color);
    // A ring between two radii.
    void FillRing(float cx, float cy, float innerRadius, float outerRadius, Engine::Color color);
    // A thick line with round ends.
    void FillCapsule(Point a, Point b, float thickness, Engine::Color color);
    // A convex or concave simple polygon (even-odd rule).
    void FillPolygon(const std::vector<Point>& points, Engine::Color color);
    // A soft radial glow of the colour, fully transparent at the radius.
    void FillGlow(float cx, float cy, float radius, Engine::Color color);

    // One pixel blended over with a coverage of 0 (untouched) to 1 (the whole colour); outside does nothing.
    void Blend(int x, int y, Engine::Color color, float coverage);
    // Writes the pixels as 0xRRGGBBAA words with straight (not premultiplied) alpha, row by row.
    void CopyTo(std::vector<std::uint32_t>& out) const;
    // Width in pixels.
    int Width() const { return _width; }
    // Height in pixels.
    int Height() const { return _height; }
    // The colour of one pixel, straight alpha (transparent outside).
    Engine::Color At(int x, int y) const;

private:
    // One pixel or colour: premultiplied channels 0..255.
    struct Texel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    // A colour as premultiplied 8-bit channels.
    static Texel Premultiplied(Engine::Color color);
    // Blends a colour into one pixel with a coverage of 0..255 (`paint` says how).
    void Put(int x, int y, Texel color, int coverage, Paint paint);

    int _width;
    int _height;
    std::vector<Texel> _pixels;
};

} // namespace Brannok::UI
