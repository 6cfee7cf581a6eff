#include "ui/runes/UIRuneArt.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "ui/art/PixelCanvas.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

namespace {

constexpr int SIZE = 128;

void DrawSocket(PixelCanvas& c) {
    c.FillCircle(64, 64, 62, {0.55f, 0.42f, 0.15f, 1});
    c.FillCircle(64, 64, 58, UIArt::GOLD);
    c.FillCircle(64, 64, 50, {0.08f, 0.09f, 0.12f, 1});
    c.FillGlow(64, 64, 48, {0.45f, 0.55f, 0.9f, 0.35f});
}

void DrawSlot(PixelCanvas& c, Engine::Color rim) {
    c.FillRoundedRect(0, 0, SIZE, SIZE, 22, rim, rim);
    c.FillRoundedRect(6, 6, SIZE - 6, SIZE - 6, 18, {0.12f, 0.13f, 0.17f, 1}, {0.08f, 0.09f, 0.12f, 1});
}

// Half of a hexagon cut by a zigzag crack down its middle.
void DrawHalf(PixelCanvas& c, bool left) {
    const float cx = 64, cy = 64, r = 56;
    std::vector<PixelCanvas::Point> hexagon;
    for (int i = 0; i < 6; ++i) {
        const float angle =
            std::numbers::pi_v<float> / 6 + static_cast<float>(i) * std::numbers::pi_v<float> / 3;
        hexagon.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    // Corners 1 and 4 are the bottom and top ones (y grows downwards); the crack joins them. Each piece
    // runs along the crack, then back round its own side.
    const std::vector<PixelCanvas::Point> crack = {
        {cx, cy - r}, {cx + 8, cy - 20}, {cx - 8, cy + 4}, {cx + 6, cy + 26}, {cx, cy + r}};
    std::vector<PixelCanvas::Point> piece(crack.rbegin(), crack.rend());
    if (left) {
        piece.push_back(hexagon[3]);
        piece.push_back(hexagon[2]);
    } else {
        piece = crack;
        piece.push_back(hexagon[0]);
        piece.push_back(hexagon[5]);
    }
    c.FillPolygon(piece, {0.82f, 0.84f, 0.9f, 1});
}

// A picture of the rune art's size painted by draw when first shown.
Engine::SpritePtr Deferred(const char* name, PixelCanvas::Painting draw) {
    return PixelCanvas::Deferred(SIZE, SIZE, name, std::move(draw));
}

} // namespace

Engine::SpritePtr UIRuneArt::RuneSocket() {
    static const Engine::SpritePtr socket = Deferred("rune_socket", DrawSocket);
    return socket;
}

Engine::SpritePtr UIRuneArt::RuneSlot() {
    static const Engine::SpritePtr slot = Deferred("rune_slot", [](PixelCanvas& c) {
        DrawSlot(c, {0.45f, 0.55f, 0.9f, 1});
    });
    return slot;
}

Engine::SpritePtr UIRuneArt::DefaultSlot() {
    static const Engine::SpritePtr slot =
        Deferred("rune_default_slot", [](PixelCanvas& c) { DrawSlot(c, UIArt::PANEL_BORDER); });
    return slot;
}

Engine::SpritePtr UIRuneArt::BrokenRuneHalf(bool left) {
    static const Engine::SpritePtr halves[2] = {
        Deferred("rune_half_right", [](PixelCanvas& c) { DrawHalf(c, false); }),
        Deferred("rune_half_left", [](PixelCanvas& c) { DrawHalf(c, true); })};
    return halves[left ? 1 : 0];
}

} // namespace Brannok::UI
