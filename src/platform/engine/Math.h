#pragma once

#include <cstdint>

namespace Engine {

// A 2-D vector in canvas units (the canvas is 720 x 1280, y grows upwards, origin at its centre).
struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

// An axis-aligned rectangle: lower-left corner and size, in canvas units.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // True when the point lies inside or on the edge.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // The centre point.
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A colour with float channels in 0..1, as designers write them.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
    // Parses "#RRGGBB" or "#RRGGBBAA"; returns false (and leaves out unchanged) on anything else.
    static bool FromHex(const char* text, Color& out);
    // Packs as 0xRRGGBBAA bytes.
    std::uint32_t ToRgba8() const;
};

// Linear interpolation between two floats.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

} // namespace Engine
