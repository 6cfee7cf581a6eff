#include "ui/art/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Brannok::UI {

namespace {

float Coverage(float signedDistance) {
    return std::clamp(0.5f - signedDistance, 0.0f, 1.0f);
}

float SegmentDistance(PixelCanvas::Point p, PixelCanvas::Point a, PixelCanvas::Point b) {
    const float abx = b.x - a.x, aby = b.y - a.y;
    const float lengthSq = abx * abx + aby * aby;
    float t = lengthSq > 0 ? ((p.x - a.x) * abx + (p.y - a.y) * aby) / lengthSq : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    const float dx = p.x - (a.x + abx * t), dy = p.y - (a.y + aby * t);
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

PixelCanvas::PixelCanvas(int width, int height)
    : _width(width), _height(height),
      _pixels(static_cast<size_t>(width * height), Engine::Color{0, 0, 0, 0}) {}

void PixelCanvas::Blend(int x, int y, Engine::Color color, float coverage) {
    if (x < 0 || y < 0 || x >= _width || y >= _height || coverage <= 0) {
        return;
    }
    Engine::Color& dst = _pixels[static_cast<size_t>(y * _width + x)];
    const float a = color.a * std::min(coverage, 1.0f);
    const float outA = a + dst.a * (1 - a);
    if (outA <= 0) {
        return;
    }
    dst.r = (color.r * a + dst.r * dst.a * (1 - a)) / outA;
    dst.g = (color.g * a + dst.g * dst.a * (1 - a)) / outA;
    dst.b = (color.b * a + dst.b * dst.a * (1 - a)) / outA;
    dst.a = outA;
}

void PixelCanvas::Replace(int x, int y, Engine::Color color, float coverage) {
    if (x < 0 || y < 0 || x >= _width || y >= _height || coverage <= 0) {
        return;
    }
    Engine::Color& dst = _pixels[static_cast<size_t>(y * _width + x)];
    const float t = std::min(coverage, 1.0f);
    // Mixed with premultiplied channels, so a transparent colour carries no tint into the edge.
    const float outA = Engine::Lerp(dst.a, color.a, t);
    if (outA <= 0) {
        dst = {0, 0, 0, 0};
        return;
    }
    dst.r = Engine::Lerp(dst.r * dst.a, color.r * color.a, t) / outA;
    dst.g = Engine::Lerp(dst.g * dst.a, color.g * color.a, t) / outA;
    dst.b = Engine::Lerp(dst.b * dst.a, color.b * color.a, t) / outA;
    dst.a = outA;
}

void PixelCanvas::FillRoundedRect(float x0, float y0, float x1, float y1, float radius, Engine::Color top,
                                  Engine::Color bottom, Paint paint) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const float hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
    radius = std::min({radius, hx, hy});
    for (int y = static_cast<int>(y0) - 1; y <= static_cast<int>(y1) + 1; ++y) {
        const float t = std::clamp((y + 0.5f - y0) / std::max(y1 - y0, 1.0f), 0.0f, 1.0f);
        const Engine::Color c{Engine::Lerp(top.r, bottom.r, t), Engine::Lerp(top.g, bottom.g, t),
                              Engine::Lerp(top.b, bottom.b, t), Engine::Lerp(top.a, bottom.a, t)};
        for (int x = static_cast<int>(x0) - 1; x <= static_cast<int>(x1) + 1; ++x) {
            const float qx = std::abs(x + 0.5f - cx) - (hx - radius);
            const float qy = std::abs(y + 0.5f - cy) - (hy - radius);
            const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
            const float d = outside + std::min(std::max(qx, qy), 0.0f) - radius;
            if (paint == Paint::Replace) {
                Replace(x, y, c, Coverage(d));
            } else {
                Blend(x, y, c, Coverage(d));
            }
        }
    }
}

void PixelCanvas::FillCircle(float cx, float cy, float radius, Engine::Color color) {
    FillRing(cx, cy, -1, radius, color);
}

void PixelCanvas::FillRing(float cx, float cy, float innerRadius, float outerRadius, Engine::Color color) {
    for (int y = static_cast<int>(cy - outerRadius) - 1; y <= static_cast<int>(cy + outerRadius) + 1; ++y) {
        for (int x = static_cast<int>(cx - outerRadius) - 1; x <= static_cast<int>(cx + outerRadius) + 1;
             ++x) {
            const float r = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            const float d = std::max(r - outerRadius, innerRadius - r);
            Blend(x, y, color, Coverage(d));
        }
    }
}

void PixelCanvas::FillCapsule(Point a, Point b, float thickness, Engine::Color color) {
    const float half = thickness / 2;
    const int minX = static_cast<int>(std::min(a.x, b.x) - half) - 1;
    const int maxX = static_cast<int>(std::max(a.x, b.x) + half) + 1;
    const int minY = static_cast<int>(std::min(a.y, b.y) - half) - 1;
    const int maxY = static_cast<int>(std::max(a.y, b.y) + half) + 1;
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) {
            Blend(x, y, color, Coverage(SegmentDistance({x + 0.5f, y + 0.5f}, a, b) - half));
        }
    }
}

void PixelCanvas::FillPolygon(const std::vector<Point>& points, Engine::Color color) {
    if (points.size() < 3) {
        return;
    }
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const Point& p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    for (int y = static_cast<int>(minY) - 1; y <= static_cast<int>(maxY) + 1; ++y) {
        for (int x = static_cast<int>(minX) - 1; x <= static_cast<int>(maxX) + 1; ++x) {
            const Point p{x + 0.5f, y + 0.5f};
            bool inside = false;
            float distance = 1e9f;
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Point& a = points[i];
                const Point& b = points[j];
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                    inside = !inside;
                }
                distance = std::min(distance, SegmentDistance(p, a, b));
            }
            Blend(x, y, color, Coverage(inside ? -distance : distance));
        }
    }
}

void PixelCanvas::FillGlow(float cx, float cy, float radius, Engine::Color color) {
    for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y) {
        for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x) {
            const float t = 1 - std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
            if (t > 0) {
                Blend(x, y, color, t * t);
            }
        }
    }
}

Engine::Color PixelCanvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return {0, 0, 0, 0};
    }
    return _pixels[static_cast<size_t>(y * _width + x)];
}

Engine::SpritePtr PixelCanvas::ToSprite(const std::string& name) const {
    auto sprite = std::make_shared<Engine::Sprite>(_width, _height, name);
    auto& out = sprite->MutablePixels();
    for (size_t i = 0; i < _pixels.size(); ++i) {
        out[i] = _pixels[i].ToRgba8();
    }
    return sprite;
}

} // namespace Brannok::UI
