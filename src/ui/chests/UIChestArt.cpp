/*
 * Paints the chests and the light rays from rounded boxes, circles, polygons and glows, and hands
 * them out as shared sprites. A request for a chest goes through ByRarity, which finds or creates
 * a deferred sprite whose callback runs DrawClosed or DrawOpen on its canvas. Both take their
 * metal colour from the rarity and share DrawBody, and the order of the fills decides which part
 * covers which.
 */
#include "ui/chests/UIChestArt.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "ui/art/PixelCanvas.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

namespace {

constexpr int SIZE = 128;
constexpr Engine::Color WOOD{0.55f, 0.34f, 0.18f, 1};
constexpr Engine::Color WOOD_DARK{0.38f, 0.22f, 0.1f, 1};
constexpr Engine::Color INSIDE{0.2f, 0.1f, 0.05f, 1};

// Scales the brightness and keeps the alpha. A factor above 1 lightens, and the cap holds bright
// metals in range: 0.9 * 1.25 = 1.125 becomes 1.
Engine::Color Shade(Engine::Color c, float f) {
    return {std::min(c.r * f, 1.0f), std::min(c.g * f, 1.0f), std::min(c.b * f, 1.0f), c.a};
}

// The box below the lid, with its metal bands and lock plate.
void DrawBody(PixelCanvas& c, Engine::Color metal) {
    c.FillRoundedRect(14, 58, 114, 116, 8, WOOD, WOOD_DARK);
    c.FillRoundedRect(14, 56, 114, 66, 3, Shade(metal, 1.1f), Shade(metal, 0.8f));
    for (const float x : {30.0f, 90.0f}) {
        c.FillRoundedRect(x - 6, 56, x + 6, 116, 2, Shade(metal, 1.1f), Shade(metal, 0.7f));
    }
    c.FillRoundedRect(14, 106, 114, 116, 4, Shade(metal, 0.9f), Shade(metal, 0.6f));
}

// The plate spans y 52 to 76, across the seam of lid and box, so it must be painted after both.
// The open chest goes without it.
void DrawLock(PixelCanvas& c, Engine::Color metal) {
    c.FillRoundedRect(54, 52, 74, 76, 4, Shade(metal, 1.25f), Shade(metal, 0.85f));
    c.FillCircle(64, 62, 3.5f, {0.1f, 0.08f, 0.06f, 1});
    c.FillRoundedRect(62.5f, 62, 65.5f, 70, 1, {0.1f, 0.08f, 0.06f, 1}, {0.1f, 0.08f, 0.06f, 1});
}

void DrawClosed(PixelCanvas& c, RarityType rarity) {
    const Engine::Color metal = UIArt::RarityColor(rarity);
    DrawBody(c, metal);
    // The lid: a rounded top over the box.
    c.FillRoundedRect(12, 26, 116, 62, 16, Shade(WOOD, 1.15f), WOOD);
    c.FillRoundedRect(12, 52, 116, 62, 3, Shade(metal, 1.1f), Shade(metal, 0.8f));
    for (const float x : {30.0f, 90.0f}) {
        c.FillRoundedRect(x - 6, 26, x + 6, 62, 2, Shade(metal, 1.2f), Shade(metal, 0.8f));
    }
    DrawLock(c, metal);
}

void DrawOpen(PixelCanvas& c, RarityType rarity) {
    const Engine::Color metal = UIArt::RarityColor(rarity);
    // The lid stands open behind the box, its inside showing.
    c.FillRoundedRect(16, 8, 112, 44, 12, Shade(WOOD_DARK, 0.9f), INSIDE);
    c.FillRoundedRect(16, 8, 112, 16, 4, Shade(metal, 1.1f), Shade(metal, 0.8f));
    // The glow lies over the lid but under the opening and the box. DrawBody then covers
    // everything from its rim at y 56 down, so the dark opening stays visible between 50 and 56.
    c.FillGlow(64, 58, 56, {1, 0.9f, 0.55f, 0.9f});
    c.FillRoundedRect(18, 50, 110, 62, 4, INSIDE, Shade(INSIDE, 1.4f));
    DrawBody(c, metal);
}

constexpr int RAYS_SIZE = 512;

void DrawRays(PixelCanvas& c) {
    constexpr int RAYS = 12;
    const float centre = RAYS_SIZE / 2.0f;
    for (int i = 0; i < RAYS; ++i) {
        const float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / RAYS;
        // The 12 rays point 30 degrees apart. Half a ray is 180 / 12 / 2.2, about 6.8 degrees, so
        // a ray covers some 13.6 degrees and the gap beside it is slightly wider.
        const float half = std::numbers::pi_v<float> / RAYS / 2.2f;
        const float r = centre - 4;
        c.FillPolygon({{centre, centre},
                       {centre + r * std::cos(angle - half), centre + r * std::sin(angle - half)},
                       {centre + r * std::cos(angle + half), centre + r * std::sin(angle + half)}},
                      {1, 0.86f, 0.45f, 0.22f});
    }
    c.FillGlow(centre, centre, centre * 0.55f, {1, 0.92f, 0.6f, 0.5f});
}

// The cached sprite of a rarity, painted by draw when first shown; each drawing lambda keeps its own
// cache.
template <typename Draw> Engine::SpritePtr ByRarity(RarityType rarity, const char* name, Draw draw) {
    static std::array<Engine::SpritePtr, 5> sprites;
    // The remainder keeps the index inside the array. The picture is drawn for the wrapped index
    // too, so slot, name and colour agree: a value of 6 would share slot 1.
    const auto index = static_cast<std::size_t>(rarity) % sprites.size();
    if (!sprites[index]) {
        const auto shown = static_cast<RarityType>(index);
        // The callback holds copies of draw and shown because it can run after this function has
        // returned.
        sprites[index] = PixelCanvas::Deferred(SIZE, SIZE, name + std::to_string(index),
                                               [draw, shown](PixelCanvas& c) { draw(c, shown); });
    }
    return sprites[index];
}

} // namespace

Engine::SpritePtr UIChestArt::ClosedChest(RarityType rarity) {
    return ByRarity(rarity, "chest_closed_", [](PixelCanvas& c, RarityType r) { DrawClosed(c, r); });
}

Engine::SpritePtr UIChestArt::OpenChest(RarityType rarity) {
    return ByRarity(rarity, "chest_open_", [](PixelCanvas& c, RarityType r) { DrawOpen(c, r); });
}

Engine::SpritePtr UIChestArt::LightRays() {
    // Built on the first call; later calls return the same sprite.
    static const Engine::SpritePtr rays =
        PixelCanvas::Deferred(RAYS_SIZE, RAYS_SIZE, "chest_light_rays", DrawRays);
    return rays;
}

} // namespace Brannok::UI
