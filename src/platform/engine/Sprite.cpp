#include "platform/engine/Sprite.h"

#include <algorithm>
#include <atomic>

namespace Engine {
namespace {

std::uint64_t NextSpriteId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

} // namespace

Sprite::Sprite(int width, int height, std::string name)
    : _width(std::max(0, width)), _height(std::max(0, height)), _id(NextSpriteId()), _name(std::move(name)),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), 0u) {}

void Sprite::SetPixel(int x, int y, std::uint32_t rgba) {
    if (x >= 0 && y >= 0 && x < _width && y < _height) {
        _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                static_cast<std::size_t>(x)] = rgba;
    }
}

std::uint32_t Sprite::GetPixel(int x, int y) const {
    if (x >= 0 && y >= 0 && x < _width && y < _height) {
        return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                       static_cast<std::size_t>(x)];
    }
    return 0;
}

} // namespace Engine
