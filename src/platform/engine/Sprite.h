#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A picture made by the program: RGBA pixels (row 0 at the top), shared and immutable once built.
// Render devices upload it once and cache the texture by Id(). A sprite may be made with a painter
// instead of pixels: it knows its size at once and paints itself the first time its pixels are read, so
// a picture nobody shows costs neither the painting nor the memory.
class Sprite {
public:
    // Writes a sprite's pixels (0xRRGGBBAA, row-major from the top, already sized and transparent).
    using Painter = std::function<void(std::vector<std::uint32_t>& pixels)>;

    // Nine-slice insets in pixels: drawn bigger than itself, the sprite keeps its corners at their own
    // size, stretches its edges along their length and its middle both ways. With tileAcross the middle
    // columns repeat at their own width instead of stretching: for a middle whose columns are all alike
    // that is the same picture, copied without scaling. All insets zero: stretched whole.
    struct Slices {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool tileAcross = false;
        // True when any inset is set.
        bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
        friend bool operator==(const Slices&, const Slices&) = default;
    };

    // Creates a transparent sprite of the size.
    Sprite(int width, int height, std::string name = {});
    // Creates a sprite of the size that the painter paints when its pixels are first read.
    Sprite(int width, int height, std::string name, Painter painter);

    // Pixel width.
    int Width() const { return _width; }
    // Pixel height.
    int Height() const { return _height; }
    // Unique id, used by render devices as the texture cache key.
    std::uint64_t Id() const { return _id; }
    // Name for debugging and screenshots' legends.
    const std::string& Name() const { return _name; }
    // Pixels as 0xRRGGBBAA, row-major from the top row (painted first if they are still to be).
    const std::vector<std::uint32_t>& Pixels() const;
    // Writable pixels (only while the sprite is being built).
    std::vector<std::uint32_t>& MutablePixels();
    // Sets one pixel (ignored outside the sprite).
    void SetPixel(int x, int y, std::uint32_t rgba);
    // Reads one pixel (0 outside the sprite).
    std::uint32_t GetPixel(int x, int y) const;
    // False while a painter is still waiting to paint the pixels.
    bool IsPainted() const { return !_painter; }
    // The nine-slice insets (all zero unless set).
    const Slices& GetSlices() const { return _slices; }
    // Sets the nine-slice insets (only while the sprite is being built), each clamped to the sprite.
    void SetSlices(Slices slices);

private:
    // Runs the waiting painter once.
    void Paint() const;

    int _width;
    int _height;
    std::uint64_t _id;
    std::string _name;
    Slices _slices;
    // Painting is deferred to the first read, which may come through a const reference.
    mutable Painter _painter;
    mutable std::vector<std::uint32_t> _pixels;
};

using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace Engine
