#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

namespace Brannok::UI {

// A small software painter for the program-drawn art: anti-aliased shapes blended onto an RGBA
// buffer (x to the right, y downwards, in pixels), turned into an Engine::Sprite when done.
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

    // A transparent canvas of the size.
    PixelCanvas(int width, int height);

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
    // Blends a colour into one pixel with a coverage of 0..1.
    void Blend(int x, int y, Engine::Color color, float coverage);
    // Puts a colour in one pixel's place, mixed with the old one by the coverage of 0..1 (edges).
    void Replace(int x, int y, Engine::Color color, float coverage);

    // The pixels as a sprite.
    Engine::SpritePtr ToSprite(const std::string& name) const;
    // Width in pixels.
    int Width() const { return _width; }
    // Height in pixels.
    int Height() const { return _height; }
    // The colour of one pixel (transparent outside).
    Engine::Color At(int x, int y) const;

private:
    int _width;
    int _height;
    std::vector<Engine::Color> _pixels;
};

} // namespace Brannok::UI
