#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// A picture made by the program: RGBA pixels (row 0 at the top), shared and immutable once built.
// Render devices upload it once and cache the texture by Id().
class Sprite {
public:
    // Creates a transparent sprite of the size.
    Sprite(int width, int height, std::string name = {});

    // Pixel width.
    int Width() const { return _width; }
    // Pixel height.
    int Height() const { return _height; }
    // Unique id, used by render devices as the texture cache key.
    std::uint64_t Id() const { return _id; }
    // Name for debugging and screenshots' legends.
    const std::string& Name() const { return _name; }
    // Pixels as 0xRRGGBBAA, row-major from the top row.
    const std::vector<std::uint32_t>& Pixels() const { return _pixels; }
    // Writable pixels (only while the sprite is being built).
    std::vector<std::uint32_t>& MutablePixels() { return _pixels; }
    // Sets one pixel (ignored outside the sprite).
    void SetPixel(int x, int y, std::uint32_t rgba);
    // Reads one pixel (0 outside the sprite).
    std::uint32_t GetPixel(int x, int y) const;

private:
    int _width;
    int _height;
    std::uint64_t _id;
    std::string _name;
    std::vector<std::uint32_t> _pixels;
};

using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace Engine
