/*
 * Blends rectangles, pictures and masks into a caller's pixel buffer with integer arithmetic. Each
 * draw first becomes a box of target pixels cut to the clip and the target, then is worked through
 * row by row. Fully transparent pixels are skipped and fully opaque ones stored directly, which
 * leaves the blending formula only the alphas between. The canvas keeps the buffer's pointer
 * without owning it, so the buffer must outlive the canvas's use.
 */
#include "platform/engine/SoftwareCanvas.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// x / 255 rounded, exact for 0..65535.
std::uint32_t Div255(std::uint32_t x) {
    // Adding 128 rounds to nearest, and the shifts replace the division: 255 * 255 = 65025 becomes
    // 65153, then (65153 + 254) >> 8 = 255.
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// The first pixel and the one past the last whose centres lie in [from, from + length).
void Cover(float from, float length, int limit, int& first, int& end) {
    // Subtracting 0.5 turns a test on centres into one on pixel indices: from 1.5 with length 2
    // gives first 1 and end 3, the centres 1.5 and 2.5. A centre exactly on the far edge is left
    // to the neighbouring rectangle. Off the target, end can fall at or below first, which makes
    // an empty box.
    first = std::max(0, static_cast<int>(std::ceil(from - 0.5f)));
    end = std::min(limit, static_cast<int>(std::ceil(from + length - 0.5f)));
}

// A colour blended over a target pixel by alpha (1..254), the colour's channels already times alpha.
std::uint32_t Over(std::uint32_t old, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                   std::uint32_t alpha) {
    // The two weights add up to 255, so each sum is at most 65025, within Div255's exact range,
    // and no channel spills into the next. Each channel is rounded once, after adding.
    const std::uint32_t keep = 255 - alpha;
    return (Div255(r + ((old >> 16) & 0xFFu) * keep) << 16) | (Div255(g + ((old >> 8) & 0xFFu) * keep) << 8) |
           Div255(b + (old & 0xFFu) * keep);
}

// Blends one texel (0xAARRGGBB) over a target pixel, tinted when TINTED.
template <bool TINTED> void Put(std::uint32_t& out, std::uint32_t texel, SoftwareCanvas::Rgba tint) {
    std::uint32_t alpha = texel >> 24;
    std::uint32_t r = (texel >> 16) & 0xFFu, g = (texel >> 8) & 0xFFu, b = texel & 0xFFu;
    if constexpr (TINTED) {
        // Tint and texel alpha multiply, so 128 with 128 gives 64. The cases below must test this
        // product, not the texel's own alpha.
        alpha = Div255(alpha * tint.a);
        r = Div255(r * tint.r), g = Div255(g * tint.g), b = Div255(b * tint.b);
    }
    if (alpha == 0) {
        return;
    }
    if (alpha == 255) {
        out = (r << 16) | (g << 8) | b;
        return;
    }
    out = Over(out, r * alpha, g * alpha, b * alpha, alpha);
}

// One row of a stretched draw: each drawn column takes the picture column the table gives.
template <bool TINTED>
void BlitRow(std::uint32_t* out, const std::uint32_t* source, const int* columns, int count,
             SoftwareCanvas::Rgba tint) {
    for (int i = 0; i < count; ++i) {
        Put<TINTED>(out[i], source[columns[i]], tint);
    }
}

// One row of an unstretched draw: the picture's pixels in order.
template <bool TINTED>
void CopyRow(std::uint32_t* out, const std::uint32_t* source, int count, SoftwareCanvas::Rgba tint) {
    for (int i = 0; i < count; ++i) {
        Put<TINTED>(out[i], source[i], tint);
    }
}

} // namespace

PixelBox PixelBox::Intersect(const PixelBox& other) const {
    // Boxes that do not meet give an end at or before its start, so check the result with Empty()
    // and not by comparing with a zero box.
    return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
}

PixelBox PixelBox::Union(const PixelBox& other) const {
    // Empty boxes may carry arbitrary coordinates, which would stretch the result if they entered
    // the min and max.
    if (other.Empty()) {
        return *this;
    }
    if (Empty()) {
        return other;
    }
    return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1)};
}

bool PixelBox::Holds(const PixelBox& other) const {
    return other.Empty() || (other.x0 >= x0 && other.y0 >= y0 && other.x1 <= x1 && other.y1 <= y1);
}

SoftwareCanvas::SoftwareCanvas(std::uint32_t* pixels, int width, int height, int pitch)
    : _pixels(pixels), _width(width), _height(height), _pitch(pitch) {}

PixelBox SoftwareCanvas::Covered(float x, float y, float width, float height) const {
    PixelBox box;
    Cover(x, width, _width, box.x0, box.x1);
    Cover(y, height, _height, box.y0, box.y1);
    return box;
}

void SoftwareCanvas::Clear(const PixelBox& box, Rgba color) {
    const PixelBox area = box.Intersect(Whole());
    // The colour's alpha is not used, and the pixel's top byte stays 0.
    const std::uint32_t pixel = (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
    for (int y = area.y0; y < area.y1; ++y) {
        std::fill(Row(y) + area.x0, Row(y) + area.x1, pixel);
    }
}

void SoftwareCanvas::Fill(const PixelBox& clip, float x, float y, float width, float height, Rgba color) {
    // Covered already limits the box to the target, so a clip reaching beyond it does no harm.
    const PixelBox area = Covered(x, y, width, height).Intersect(clip);
    if (area.Empty() || color.a == 0) {
        return;
    }
    if (color.a == 255) {
        Clear(area, color);
        return;
    }
    // The products are the same for every pixel, so they are made once, in the premultiplied form
    // Over expects.
    const std::uint32_t r = std::uint32_t{color.r} * color.a, g = std::uint32_t{color.g} * color.a,
                        b = std::uint32_t{color.b} * color.a;
    for (int row = area.y0; row < area.y1; ++row) {
        std::uint32_t* out = Row(row);
        for (int column = area.x0; column < area.x1; ++column) {
            out[column] = Over(out[column], r, g, b, color.a);
        }
    }
}

void SoftwareCanvas::Blit(const PixelBox& clip, const Texels& texels, const Source& source, float x, float y,
                          float width, float height, Rgba tint) {
    // The caller must keep source within the picture: picks below are clamped to source, not to
    // the size of texels.
    const PixelBox area = Covered(x, y, width, height).Intersect(clip);
    if (area.Empty() || source.width <= 0 || source.height <= 0 || tint.a == 0 || texels.argb == nullptr) {
        return;
    }
    // Picture pixel of a drawn pixel: from the draw's own origin, whatever part of it is drawn.
    const auto pick = [](int pixel, float origin, float length, int first, int count) {
        // Samples at the pixel's centre: 2 picture pixels drawn 4 wide from 0 put pixel 1 at 0.75,
        // picture pixel 0, and pixel 2 at 1.25, picture pixel 1. The clamp after it catches float
        // rounding at the edges.
        const int offset =
            static_cast<int>(std::floor((static_cast<float>(pixel) + 0.5f - origin) * count / length));
        return first + std::clamp(offset, 0, count - 1);
    };
    const int count = area.x1 - area.x0;
    // The table covers only the visible columns and is the same for each row, so it is worked out
    // once per draw. As a member it keeps its storage for later draws.
    _columns.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        _columns[static_cast<std::size_t>(i)] = pick(area.x0 + i, x, width, source.x, source.width);
    }
    // Columns one picture pixel apart are read in one run.
    const bool unstretched = _columns.back() - _columns.front() == count - 1;
    // Decided once per draw, so the choice of template spares the untinted loops the tint
    // multiplications for each pixel.
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    for (int row = area.y0; row < area.y1; ++row) {
        const std::uint32_t* line =
            texels.argb +
            static_cast<std::ptrdiff_t>(pick(row, y, height, source.y, source.height)) * texels.width;
        std::uint32_t* out = Row(row) + area.x0;
        // Comparing the first and last column is enough: at one scale the steps between neighbours
        // are either 0 and 1 or 1 and more, so a repeat and a skip cannot cancel out. Rows may
        // still be stretched, since each picks its own line.
        if (unstretched) {
            const std::uint32_t* from = line + _columns.front();
            if (texels.opaque && !tinted) {
                std::copy(from, from + count, out);
            } else if (tinted) {
                CopyRow<true>(out, from, count, tint);
            } else {
                CopyRow<false>(out, from, count, tint);
            }
        } else if (tinted) {
            BlitRow<true>(out, line, _columns.data(), count, tint);
        } else {
            BlitRow<false>(out, line, _columns.data(), count, tint);
        }
    }
}

void SoftwareCanvas::Mask(const PixelBox& clip, const std::uint8_t* alpha, int width, int height, int x,
                          int y, Rgba color) {
    // The mask's box comes straight from the caller's position, not from Covered, so the target's
    // bounds are applied here.
    const PixelBox area = PixelBox{x, y, x + width, y + height}.Intersect(clip).Intersect(Whole());
    if (area.Empty() || color.a == 0) {
        return;
    }
    for (int row = area.y0; row < area.y1; ++row) {
        // Shifted back by x so that target columns index it directly: with x 10, width 8 and the
        // third mask row, the offset is 16 - 10 = 6, and column 10 reads byte 16, that row's
        // first.
        const std::uint8_t* coverage = alpha + static_cast<std::ptrdiff_t>(row - y) * width - x;
        std::uint32_t* out = Row(row);
        for (int column = area.x0; column < area.x1; ++column) {
            // Coverage is scaled by the colour's alpha, so a fully covered pixel of a
            // half-transparent colour is still blended.
            const std::uint32_t a = Div255(std::uint32_t{coverage[column]} * color.a);
            if (a == 0) {
                continue;
            }
            if (a == 255) {
                out[column] = (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
                continue;
            }
            out[column] = Over(out[column], color.r * a, color.g * a, color.b * a, a);
        }
    }
}

} // namespace Engine
