/*
 * Stores a picture as a pixel vector that is either allocated at once or filled by a painter on
 * first access. Reads and writes alike go through Paint, which leaves no painter behind, so later
 * calls return the existing pixels. Width and height are set at construction, with negatives
 * turned to 0, and both pixel indexing and slice limits rely on them.
 */
#include "platform/engine/Sprite.h"

#include <algorithm>
#include <atomic>

namespace Engine {
namespace {

std::uint64_t NextSpriteId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::size_t Area(int width, int height) {
    // Widening before multiplying keeps large sizes from overflowing int.
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

} // namespace

Sprite::Sprite(int width, int height, std::string name)
    : _width(std::max(0, width)), _height(std::max(0, height)), _id(NextSpriteId()), _name(std::move(name)),
      _pixels(Area(_width, _height), 0u) {}

Sprite::Sprite(int width, int height, std::string name, Painter painter)
    : _width(std::max(0, width)), _height(std::max(0, height)), _id(NextSpriteId()), _name(std::move(name)),
      _painter(std::move(painter)) {}

void Sprite::Paint() const {
    if (!_painter) {
        return;
    }
    const Painter painter = std::move(_painter);
    // Cleared before the call, so a painter that reads this sprite does not start painting again;
    // a moved-from std::function is not guaranteed to be empty.
    _painter = nullptr;
    _pixels.assign(Area(_width, _height), 0u);
    painter(_pixels);
}

const std::vector<std::uint32_t>& Sprite::Pixels() const {
    Paint();
    return _pixels;
}

std::vector<std::uint32_t>& Sprite::MutablePixels() {
    Paint();
    return _pixels;
}

void Sprite::SetPixel(int x, int y, std::uint32_t rgba) {
    if (x >= 0 && y >= 0 && x < _width && y < _height) {
        MutablePixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                        static_cast<std::size_t>(x)] = rgba;
    }
}

std::uint32_t Sprite::GetPixel(int x, int y) const {
    if (x >= 0 && y >= 0 && x < _width && y < _height) {
        return Pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                        static_cast<std::size_t>(x)];
    }
    return 0;
}

void Sprite::SetSlices(Slices slices) {
    slices.left = std::clamp(slices.left, 0, _width);
    // Left is served first: at width 10, left 7 and right 6 become 7 and 3, so the two insets
    // never overlap.
    slices.right = std::clamp(slices.right, 0, _width - slices.left);
    slices.top = std::clamp(slices.top, 0, _height);
    slices.bottom = std::clamp(slices.bottom, 0, _height - slices.top);
    _slices = slices;
}

} // namespace Engine
