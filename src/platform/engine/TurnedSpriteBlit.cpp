#include "platform/engine/TurnedSpriteBlit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Sprite.h"

namespace Engine {
namespace {

constexpr double PI = 3.14159265358979323846;

// x / 255 rounded, exact for 0..65535.
std::uint32_t Div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
    return -FloorDiv(-a, b);
}

// Narrows [first, last] to the steps i at which start + step * i (16.16 fixed point) lies in the
// pixels [low, high) of one sprite axis.
void Span(std::int64_t start, std::int64_t step, int low, int high, std::int64_t& first, std::int64_t& last) {
    const std::int64_t lo = static_cast<std::int64_t>(low) << 16;
    const std::int64_t hi = (static_cast<std::int64_t>(high) << 16) - 1;
    if (step == 0) {
        if (start < lo || start > hi) {
            first = 1, last = 0;
        }
        return;
    }
    if (step > 0) {
        first = std::max(first, CeilDiv(lo - start, step));
        last = std::min(last, FloorDiv(hi - start, step));
    } else {
        first = std::max(first, CeilDiv(hi - start, step));
        last = std::min(last, FloorDiv(lo - start, step));
    }
}

// Blends one row's pixels [first, last] of the turned picture; u and v step in 16.16 fixed point.
template <bool SMOOTH, bool TINTED>
void BlendRow(const std::uint32_t* texels, int width, const TurnedSpriteBlit::Draw& draw, std::uint32_t* row,
              std::int64_t first, std::int64_t last, std::int64_t u, std::int64_t v, std::int64_t du,
              std::int64_t dv);

// The sprite's colour at (u, v) of the source part, blended from the four pixels around it.
std::uint32_t Sample(const std::uint32_t* texels, int width, const TurnedSpriteBlit::Draw& d, float u,
                     float v) {
    const float x = std::clamp(u - 0.5f, static_cast<float>(d.sourceX),
                               static_cast<float>(d.sourceX + d.sourceWidth - 1));
    const float y = std::clamp(v - 0.5f, static_cast<float>(d.sourceY),
                               static_cast<float>(d.sourceY + d.sourceHeight - 1));
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, d.sourceX + d.sourceWidth - 1);
    const int y1 = std::min(y0 + 1, d.sourceY + d.sourceHeight - 1);
    const auto fx = static_cast<std::uint32_t>((x - static_cast<float>(x0)) * 256.0f);
    const auto fy = static_cast<std::uint32_t>((y - static_cast<float>(y0)) * 256.0f);
    const auto at = [&](int px, int py) {
        return texels[static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(px)];
    };
    const std::uint32_t a = at(x0, y0), b = at(x1, y0), c = at(x0, y1), e = at(x1, y1);
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t top = ((a >> shift) & 0xFFu) * (256 - fx) + ((b >> shift) & 0xFFu) * fx;
        const std::uint32_t low = ((c >> shift) & 0xFFu) * (256 - fx) + ((e >> shift) & 0xFFu) * fx;
        out |= (((top * (256 - fy) + low * fy) >> 16) & 0xFFu) << shift;
    }
    return out;
}

} // namespace

TurnedSpriteBlit::Box TurnedSpriteBlit::Bounds(const Draw& d) {
    const double radians = static_cast<double>(d.degrees) * PI / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    // A point q of the screen comes from the unturned point p + (dx, dy) with
    // dx = (q.x - p.x) c - (q.y - p.y) s and dy = (q.x - p.x) s + (q.y - p.y) c (y down, turned
    // counter-clockwise as seen).
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const auto& [cx, cy] : {std::pair{d.x, d.y}, std::pair{d.x + d.width, d.y},
                                 std::pair{d.x, d.y + d.height}, std::pair{d.x + d.width, d.y + d.height}}) {
        const float dx = cx - d.pivotX, dy = cy - d.pivotY;
        const float qx = d.pivotX + dx * c + dy * s;
        const float qy = d.pivotY - dx * s + dy * c;
        x0 = std::min(x0, qx), x1 = std::max(x1, qx), y0 = std::min(y0, qy), y1 = std::max(y1, qy);
    }
    // Far outside any target, so the pixel numbers below stay in range.
    constexpr float FAR = 1 << 20;
    x0 = std::clamp(x0, -FAR, FAR), x1 = std::clamp(x1, -FAR, FAR);
    y0 = std::clamp(y0, -FAR, FAR), y1 = std::clamp(y1, -FAR, FAR);
    return {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
            static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(y1))};
}

void TurnedSpriteBlit::Blend(const Sprite& sprite, const Draw& d, const Target& target) {
    if (d.width <= 0 || d.height <= 0 || d.sourceWidth <= 0 || d.sourceHeight <= 0 || d.a == 0) {
        return;
    }
    const double radians = static_cast<double>(d.degrees) * PI / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    // Every row is worked out from the picture's own left edge, never from where the clip starts, so a
    // smaller clip draws exactly the pixels a larger one draws there.
    const Box bounds = Bounds(d);
    const int top = std::max(target.clipY0, bounds.y0);
    const int bottom = std::min(target.clipY1, bounds.y1);
    if (std::max(target.clipX0, bounds.x0) >= std::min(target.clipX1, bounds.x1) || top >= bottom) {
        return;
    }
    const int left = bounds.x0;
    const float ku = static_cast<float>(d.sourceWidth) / d.width;
    const float kv = static_cast<float>(d.sourceHeight) / d.height;
    const float uStep = ku * c, vStep = kv * s; // per pixel to the right
    const float u0 = static_cast<float>(d.sourceX);
    const float v0 = static_cast<float>(d.sourceY);
    const std::uint32_t* texels = sprite.Pixels().data();
    const int width = sprite.Width();
    const Draw draw = d; // a copy the pixel stores below cannot alias
    const bool tinted = draw.r != 255 || draw.g != 255 || draw.b != 255 || draw.a != 255;
    const auto blendRow = draw.smooth ? (tinted ? BlendRow<true, true> : BlendRow<true, false>)
                                      : (tinted ? BlendRow<false, true> : BlendRow<false, false>);
    const float firstX = static_cast<float>(left) + 0.5f - draw.pivotX;
    const auto du = static_cast<std::int64_t>(std::lround(uStep * 65536.0f));
    const auto dv = static_cast<std::int64_t>(std::lround(vStep * 65536.0f));
    for (int y = top; y < bottom; ++y) {
        const float ry = static_cast<float>(y) + 0.5f - draw.pivotY;
        // Sprite coordinates of the row's first pixel in 16.16 fixed point.
        const auto u = static_cast<std::int64_t>(
            std::lround((u0 + ku * (draw.pivotX - draw.x + firstX * c - ry * s)) * 65536.0f));
        const auto v = static_cast<std::int64_t>(
            std::lround((v0 + kv * (draw.pivotY - draw.y + firstX * s + ry * c)) * 65536.0f));
        std::int64_t first = std::max(0, target.clipX0 - left);
        std::int64_t last = std::min(bounds.x1, target.clipX1) - left - 1;
        Span(u, du, draw.sourceX, draw.sourceX + draw.sourceWidth, first, last);
        Span(v, dv, draw.sourceY, draw.sourceY + draw.sourceHeight, first, last);
        if (first <= last) {
            std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch;
            blendRow(texels, width, draw, row + left + first, 0, last - first, u + du * first, v + dv * first,
                     du, dv);
        }
    }
}

namespace {

template <bool SMOOTH, bool TINTED>
void BlendRow(const std::uint32_t* texels, int width, const TurnedSpriteBlit::Draw& draw, std::uint32_t* row,
              std::int64_t first, std::int64_t last, std::int64_t u, std::int64_t v, std::int64_t du,
              std::int64_t dv) {
    // Inside the span every coordinate is a pixel of the picture, so 32 bits hold them (pictures are far
    // below 32 768 pixels a side), which keeps the loop in registers.
    auto fu = static_cast<std::int32_t>(u), fv = static_cast<std::int32_t>(v);
    const auto stepU = static_cast<std::int32_t>(du), stepV = static_cast<std::int32_t>(dv);
    std::uint32_t* out = row + first;
    std::uint32_t* const end = row + last + 1;
    for (; out != end; ++out, fu += stepU, fv += stepV) {
        std::uint32_t texel = 0;
        if constexpr (SMOOTH) {
            texel = Sample(texels, width, draw, static_cast<float>(fu) / 65536.0f,
                           static_cast<float>(fv) / 65536.0f);
        } else {
            texel = texels[(fv >> 16) * width + (fu >> 16)];
        }
        std::uint32_t alpha = texel & 0xFFu;
        if (alpha == 0) {
            continue;
        }
        std::uint32_t r = texel >> 24, g = (texel >> 16) & 0xFFu, b = (texel >> 8) & 0xFFu;
        if constexpr (TINTED) {
            alpha = Div255(alpha * draw.a);
            r = Div255(r * draw.r), g = Div255(g * draw.g), b = Div255(b * draw.b);
        }
        if (alpha == 255) {
            *out = (r << 16) | (g << 8) | b;
            continue;
        }
        const std::uint32_t keep = 255 - alpha;
        const std::uint32_t old = *out;
        *out = (Div255(r * alpha + ((old >> 16) & 0xFFu) * keep) << 16) |
               (Div255(g * alpha + ((old >> 8) & 0xFFu) * keep) << 8) |
               Div255(b * alpha + (old & 0xFFu) * keep);
    }
}

} // namespace

} // namespace Engine
