#include "ui/effects/EffectArt.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "ui/art/PixelCanvas.h"

namespace Brannok::UI {

namespace {

// Side of the effect pictures in pixels; they are drawn larger, and their soft shapes scale well.
constexpr int SIDE = 128;
constexpr float CENTRE = SIDE / 2.0f;
constexpr Engine::Color WHITE{1, 1, 1, 1};

// The points of a star of `points` tips between two radii, turned by `turn` radians.
std::vector<PixelCanvas::Point> StarPoints(int points, float outer, float inner, float turn) {
    std::vector<PixelCanvas::Point> star;
    for (int i = 0; i < points * 2; ++i) {
        // Every other tip reaches a little less far, so the star looks struck rather than drawn.
        const float radius = i % 2 == 0 ? outer * (i % 4 == 0 ? 1.0f : 0.78f) : inner;
        const float angle =
            turn + static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(points);
        star.push_back({CENTRE + radius * std::cos(angle), CENTRE + radius * std::sin(angle)});
    }
    return star;
}

} // namespace

Engine::SpritePtr EffectArt::Glow() {
    static const Engine::SpritePtr sprite = PixelCanvas::Deferred(
        SIDE, SIDE, "effect_glow", [](PixelCanvas& c) { c.FillGlow(CENTRE, CENTRE, CENTRE - 1, WHITE); });
    return sprite;
}

Engine::SpritePtr EffectArt::Star() {
    static const Engine::SpritePtr sprite =
        PixelCanvas::Deferred(SIDE, SIDE, "effect_star", [](PixelCanvas& c) {
            c.FillPolygon(StarPoints(8, CENTRE - 2, 22, 0.2f), {0.82f, 0.82f, 0.82f, 1});
            c.FillPolygon(StarPoints(8, 38, 14, 0.6f), WHITE);
        });
    return sprite;
}

} // namespace Brannok::UI
