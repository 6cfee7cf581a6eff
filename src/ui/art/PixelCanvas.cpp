/*
 * Rasterises anti-aliased shapes into a buffer of premultiplied texels. Each fill converts its
 * colour, clips the shape's bounding box to the canvas, finds a coverage level from how far a
 * pixel's centre lies from the outline, and hands the result to Put, which alone writes pixels.
 * Squared distances settle the inside and outside of rings, circles and capsules, so a square root
 * is taken near an edge only. Deferred wraps a canvas in a sprite callback that paints first and
 * then exports the pixels through CopyTo, which divides the alpha back out.
 */
#include "ui/art/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Brannok::UI {

namespace {

// a * b / 255 rounded, for a and b in 0..255.
int Mul255(int a, int b) {
    // The 128 rounds to nearest and the added t >> 8 corrects a division by 256 into one by 255.
    // For 255 * 255, t is 65153 and the result is exactly 255, so full strength stays full.
    const int t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// A coverage of 0..1 as a level of 0..255.
int Level(float coverage) {
    return static_cast<int>(std::clamp(coverage, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The level of a pixel whose centre lies `signedDistance` pixels outside a shape's edge (negative inside).
int EdgeLevel(float signedDistance) {
    // The edge is a ramp one pixel wide: a centre on the edge gives 128, half a pixel inside gives
    // 255 and half a pixel outside gives 0.
    return Level(0.5f - signedDistance);
}

float Squared(float v) {
    return v * v;
}

// The squared distance from p to the segment a-b.
float SegmentDistanceSquared(PixelCanvas::Point p, PixelCanvas::Point a, PixelCanvas::Point b) {
    const float abx = b.x - a.x, aby = b.y - a.y;
    const float lengthSq = abx * abx + aby * aby;
    // A segment whose ends coincide has no direction, so t stays 0 and the distance is taken to a;
    // this also avoids a division by zero.
    float t = lengthSq > 0 ? ((p.x - a.x) * abx + (p.y - a.y) * aby) / lengthSq : 0;
    // Clamping to the two ends is what gives a capsule its round caps; without it the distance
    // would be to the endless line.
    t = std::clamp(t, 0.0f, 1.0f);
    return Squared(p.x - (a.x + abx * t)) + Squared(p.y - (a.y + aby * t));
}

// Squared distances from a centre line or point between which a pixel is covered whole (full) and
// beyond which it is not covered at all (none), for a band from `inner` to `outer` pixels; -1 where a
// bound does not apply.
struct Band {
    float innerNone, innerFull, outerFull, outerNone;
};

Band BandBetween(float inner, float outer) {
    // Squaring would lose the sign, so bounds that are not positive become -1, which no squared
    // distance can reach. An inner radius of 14 and an outer one of 24 give 182.25, 210.25, 552.25
    // and 600.25.
    const auto squaredIfPositive = [](float v) { return v > 0 ? v * v : -1.0f; };
    return {squaredIfPositive(inner - 0.5f), squaredIfPositive(inner + 0.5f), squaredIfPositive(outer - 0.5f),
            Squared(outer + 0.5f)};
}

// The level of a pixel whose centre is sqrt(distanceSq) pixels from the band's centre, or -1 when the
// distance must be taken for it.
int QuickLevel(const Band& band, float distanceSq) {
    // Outside is tested before inside. In a ring thinner than a pixel innerFull exceeds outerFull,
    // so no pixel passes as whole and its level comes from the real distance.
    if (distanceSq >= band.outerNone || distanceSq <= band.innerNone) {
        return 0;
    }
    if (distanceSq <= band.outerFull && distanceSq >= band.innerFull) {
        return 255;
    }
    return -1;
}

} // namespace

// Negative sizes become an empty canvas. The product is taken in size_t so that it cannot overflow
// int, and _pixels relies on both sizes being declared, and so initialised, before it.
PixelCanvas::PixelCanvas(int width, int height)
    : _width(std::max(width, 0)), _height(std::max(height, 0)),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height)) {}

std::shared_ptr<Engine::Sprite> PixelCanvas::Deferred(int width, int height, std::string name,
                                                      Painting paint) {
    // The callback owns the painting and can run after the caller has returned, so a painting must
    // capture by value whatever it draws with.
    return std::make_shared<Engine::Sprite>(
        width, height, std::move(name),
        [width, height, paint = std::move(paint)](std::vector<std::uint32_t>& pixels) {
            PixelCanvas canvas(width, height);
            paint(canvas);
            canvas.CopyTo(pixels);
        });
}

// No channel ends up above alpha, which the sums in Put rely on to stay within a byte. Red 1,
// green 0.5 at alpha 0.5 become 128, 64 and 128.
PixelCanvas::Texel PixelCanvas::Premultiplied(Engine::Color color) {
    const float a = std::clamp(color.a, 0.0f, 1.0f);
    const auto channel = [a](float v) {
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * a * 255.0f + 0.5f);
    };
    return {channel(color.r), channel(color.g), channel(color.b),
            static_cast<std::uint8_t>(a * 255.0f + 0.5f)};
}

// Converts the colour on each call, where the fills do it once per shape or row.
void PixelCanvas::Blend(int x, int y, Engine::Color color, float coverage) {
    const int level = static_cast<int>(std::lround(std::clamp(coverage, 0.0f, 1.0f) * 255.0f));
    Put(x, y, Premultiplied(color), level, Paint::Over);
}

void PixelCanvas::Put(int x, int y, Texel color, int coverage, Paint paint) {
    // The bounds test here lets callers pass any coordinates, and zero coverage leaves the pixel
    // as it was.
    if (coverage <= 0 || x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    Texel& dst = _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
    // Replace interpolates between old and new. Each product is at most its weight and the weights
    // add up to 255, so the sum fits a byte. A clear colour at coverage 128 turns an old channel
    // of 200 into 100.
    if (paint == Paint::Replace) {
        // Mixed with premultiplied channels, so a transparent colour carries no tint into the edge.
        const int keep = 255 - coverage;
        const auto mix = [&](std::uint8_t old, std::uint8_t now) {
            return static_cast<std::uint8_t>(Mul255(old, keep) + Mul255(now, coverage));
        };
        dst = {mix(dst.r, color.r), mix(dst.g, color.g), mix(dst.b, color.b), mix(dst.a, color.a)};
        return;
    }
    // An opaque, fully covered pixel hides what was there; the general formula gives the same
    // result, only slower.
    if (coverage == 255 && color.a == 255) {
        dst = color;
        return;
    }
    // Coverage scales the colour's alpha first, and what remains of 255 is kept from the old
    // pixel. Alpha 128 at coverage 128 gives a = 64 and keep = 191, so an opaque pixel stays at 64
    // + 191 = 255.
    const int a = Mul255(color.a, coverage);
    const int keep = 255 - a;
    const auto over = [&](std::uint8_t old, std::uint8_t now) {
        return static_cast<std::uint8_t>(Mul255(now, coverage) + Mul255(old, keep));
    };
    dst = {over(dst.r, color.r), over(dst.g, color.g), over(dst.b, color.b),
           static_cast<std::uint8_t>(a + Mul255(dst.a, keep))};
}

void PixelCanvas::FillRoundedRect(float x0, float y0, float x1, float y1, float radius, Engine::Color top,
                                  Engine::Color bottom, Paint paint) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const float hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
    // A radius beyond half the shorter side would make opposite corners overlap, so it is cut down
    // to that half.
    radius = std::min({radius, hx, hy});
    // The box is widened by a pixel to take in edge pixels that are only partly covered, then
    // clipped to the canvas.
    const int left = std::max(static_cast<int>(x0) - 1, 0);
    const int right = std::min(static_cast<int>(x1) + 1, _width - 1);
    const int firstRow = std::max(static_cast<int>(y0) - 1, 0);
    const int lastRow = std::min(static_cast<int>(y1) + 1, _height - 1);
    // Must come before the vectors are sized, as a negative count turned into size_t would be
    // enormous.
    if (left > right) {
        return;
    }
    // Away from the corners the coverage is the smaller of the column's and the row's own, so each is
    // worked out once; only corner pixels take a distance of their own.
    std::vector<float> across(static_cast<size_t>(right - left + 1));
    std::vector<int> acrossLevel(across.size());
    for (int x = left; x <= right; ++x) {
        // How far the column lies past the straight part, positive in the corner columns only. In
        // a shape 96 wide with radius 16, column 0 gives 47.5 - 32 = 15.5, and 15.5 - 16 = -0.5
        // means whole coverage.
        const float qx = std::abs(static_cast<float>(x) + 0.5f - cx) - (hx - radius);
        across[static_cast<size_t>(x - left)] = qx;
        acrossLevel[static_cast<size_t>(x - left)] = EdgeLevel(qx - radius);
    }
    for (int y = firstRow; y <= lastRow; ++y) {
        const float qy = std::abs(static_cast<float>(y) + 0.5f - cy) - (hy - radius);
        const int rowLevel = EdgeLevel(qy - radius);
        if (rowLevel == 0) {
            continue; // no pixel of the row can be covered more than the row itself
        }
        // The gradient is sampled at the row's centre. The divisor is at least 1, so a flat shape
        // does not divide by zero.
        const float t = std::clamp((static_cast<float>(y) + 0.5f - y0) / std::max(y1 - y0, 1.0f), 0.0f, 1.0f);
        const Texel color =
            Premultiplied({Engine::Lerp(top.r, bottom.r, t), Engine::Lerp(top.g, bottom.g, t),
                           Engine::Lerp(top.b, bottom.b, t), Engine::Lerp(top.a, bottom.a, t)});
        for (int x = left; x <= right; ++x) {
            const float qx = across[static_cast<size_t>(x - left)];
            // Only where both offsets are positive does the rounded corner decide; elsewhere the
            // nearer straight side does.
            const int level = qx > 0 && qy > 0
                                  ? EdgeLevel(std::sqrt(qx * qx + qy * qy) - radius)
                                  : std::min(acrossLevel[static_cast<size_t>(x - left)], rowLevel);
            Put(x, y, color, level, paint);
        }
    }
}

void PixelCanvas::FillCircle(float cx, float cy, float radius, Engine::Color color) {
    // An inner radius of -1 leaves no hole, since no distance falls below it.
    FillRing(cx, cy, -1, radius, color);
}

void PixelCanvas::FillRing(float cx, float cy, float innerRadius, float outerRadius, Engine::Color color) {
    const Texel texel = Premultiplied(color);
    const Band band = BandBetween(innerRadius, outerRadius);
    const int firstRow = std::max(static_cast<int>(cy - outerRadius) - 1, 0);
    const int lastRow = std::min(static_cast<int>(cy + outerRadius) + 1, _height - 1);
    const int left = std::max(static_cast<int>(cx - outerRadius) - 1, 0);
    const int right = std::min(static_cast<int>(cx + outerRadius) + 1, _width - 1);
    for (int y = firstRow; y <= lastRow; ++y) {
        const float dy = static_cast<float>(y) + 0.5f - cy;
        for (int x = left; x <= right; ++x) {
            const float distanceSq = Squared(static_cast<float>(x) + 0.5f - cx) + dy * dy;
            int level = QuickLevel(band, distanceSq);
            if (level < 0) {
                const float r = std::sqrt(distanceSq);
                // The larger of the two signed distances belongs to the nearer edge. With an outer
                // radius of 24, a centre 24.25 away is 0.25 outside and gets level 64.
                level = EdgeLevel(std::max(r - outerRadius, innerRadius - r));
            }
            Put(x, y, texel, level, Paint::Over);
        }
    }
}

// Measures each pixel against the segment between the ends, so body and caps are one shape and a
// see-through line is blended once per pixel. Equal ends draw a disc.
void PixelCanvas::FillCapsule(Point a, Point b, float thickness, Engine::Color color) {
    const Texel texel = Premultiplied(color);
    const float half = thickness / 2;
    const Band band = BandBetween(-1, half);
    const int left = std::max(static_cast<int>(std::min(a.x, b.x) - half) - 1, 0);
    const int right = std::min(static_cast<int>(std::max(a.x, b.x) + half) + 1, _width - 1);
    const int firstRow = std::max(static_cast<int>(std::min(a.y, b.y) - half) - 1, 0);
    const int lastRow = std::min(static_cast<int>(std::max(a.y, b.y) + half) + 1, _height - 1);
    for (int y = firstRow; y <= lastRow; ++y) {
        for (int x = left; x <= right; ++x) {
            const float distanceSq =
                SegmentDistanceSquared({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, a, b);
            int level = QuickLevel(band, distanceSq);
            if (level < 0) {
                level = EdgeLevel(std::sqrt(distanceSq) - half);
            }
            Put(x, y, texel, level, Paint::Over);
        }
    }
}

void PixelCanvas::FillPolygon(const std::vector<Point>& points, Engine::Color color) {
    if (points.size() < 3) {
        return;
    }
    const Texel texel = Premultiplied(color);
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const Point& p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    const int left = std::max(static_cast<int>(minX) - 1, 0);
    const int right = std::min(static_cast<int>(maxX) + 1, _width - 1);
    const int firstRow = std::max(static_cast<int>(minY) - 1, 0);
    const int lastRow = std::min(static_cast<int>(maxY) + 1, _height - 1);
    std::vector<float> crossings;
    std::vector<std::pair<Point, Point>> nearEdges;
    for (int y = firstRow; y <= lastRow; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        // Where the row's centre line crosses the outline, and which edges come within half a pixel of it.
        crossings.clear();
        nearEdges.clear();
        // j trails i and starts at the last point, so the outline closes itself and callers need
        // not repeat the first point.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point& a = points[i];
            const Point& b = points[j];
            // A point exactly on the line counts as not above it, so a line through a corner is
            // not counted twice. Level edges never pass, which also rules out a division by zero.
            if ((a.y > py) != (b.y > py)) {
                crossings.push_back((b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x);
            }
            if (py >= std::min(a.y, b.y) - 0.5f && py <= std::max(a.y, b.y) + 0.5f) {
                nearEdges.emplace_back(a, b);
            }
        }
        // Sorting lets `passed` move only forward along the row, instead of recounting the
        // crossings for each pixel.
        std::sort(crossings.begin(), crossings.end());
        size_t passed = 0; // crossings at or left of the pixel's centre
        for (int x = left; x <= right; ++x) {
            const Point p{static_cast<float>(x) + 0.5f, py};
            while (passed < crossings.size() && crossings[passed] <= p.x) {
                ++passed;
            }
            // An odd number of crossings to the right means inside. With crossings at 10 and 20, a
            // centre at 15.5 has one left and is inside, while 5.5 has two and is outside.
            const bool inside = (crossings.size() - passed) % 2 == 1;
            // Any start above 0.25 would do: it means that no edge is within half a pixel.
            float distanceSq = 1.0f;
            for (const auto& [a, b] : nearEdges) {
                if (p.x >= std::min(a.x, b.x) - 0.5f && p.x <= std::max(a.x, b.x) + 0.5f) {
                    distanceSq = std::min(distanceSq, SegmentDistanceSquared(p, a, b));
                }
            }
            // 0.25 is half a pixel squared. Farther from every edge the parity alone decides;
            // nearer, it gives the distance its sign.
            const int level = distanceSq >= 0.25f
                                  ? (inside ? 255 : 0)
                                  : EdgeLevel(inside ? -std::sqrt(distanceSq) : std::sqrt(distanceSq));
            Put(x, y, texel, level, Paint::Over);
        }
    }
}

void PixelCanvas::FillGlow(float cx, float cy, float radius, Engine::Color color) {
    const Texel texel = Premultiplied(color);
    const float radiusSq = radius * radius;
    const int firstRow = std::max(static_cast<int>(cy - radius), 0);
    const int lastRow = std::min(static_cast<int>(cy + radius), _height - 1);
    const int left = std::max(static_cast<int>(cx - radius), 0);
    const int right = std::min(static_cast<int>(cx + radius), _width - 1);
    for (int y = firstRow; y <= lastRow; ++y) {
        const float dy = static_cast<float>(y) + 0.5f - cy;
        for (int x = left; x <= right; ++x) {
            const float distanceSq = Squared(static_cast<float>(x) + 0.5f - cx) + dy * dy;
            // The strict comparison also keeps a radius of 0 from reaching the division below.
            if (distanceSq < radiusSq) {
                // Squaring makes the light drop quickly near the centre and fade softly at the
                // rim: halfway out the level is 64, a quarter of full.
                const float t = 1 - std::sqrt(distanceSq) / radius;
                Put(x, y, texel, Level(t * t), Paint::Over);
            }
        }
    }
}

Engine::Color PixelCanvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return {0, 0, 0, 0};
    }
    const Texel& t = _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
    if (t.a == 0) {
        return {0, 0, 0, 0};
    }
    const float a = static_cast<float>(t.a);
    // Dividing by the alpha byte undoes the premultiplying and scales to 0..1 in one step.
    return {static_cast<float>(t.r) / a, static_cast<float>(t.g) / a, static_cast<float>(t.b) / a,
            a / 255.0f};
}

void PixelCanvas::CopyTo(std::vector<std::uint32_t>& out) const {
    out.resize(_pixels.size());
    for (size_t i = 0; i < _pixels.size(); ++i) {
        const Texel& t = _pixels[i];
        // Tested first because the conversion below divides by alpha.
        if (t.a == 0) {
            out[i] = 0;
            continue;
        }
        // Back to straight alpha, rounded: channel * 255 / alpha.
        const auto straight = [&](std::uint8_t c) {
            // Adding half of alpha rounds to nearest: channel 64 at alpha 128 gives 128. The cap
            // keeps a channel from spilling into the neighbouring byte of the word.
            return static_cast<std::uint32_t>(std::min(255, (c * 255 + t.a / 2) / t.a));
        };
        out[i] = straight(t.r) << 24 | straight(t.g) << 16 | straight(t.b) << 8 | t.a;
    }
}

} // namespace Brannok::UI
