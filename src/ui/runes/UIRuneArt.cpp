#include "ui/runes/UIRuneArt.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "ui/art/PixelCanvas.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

namespace {

constexpr int SIZE = 128;

Engine::SpritePtr DrawSocket() {
    PixelCanvas c(SIZE, SIZE);
    c.FillCircle(64, 64, 62, {0.55f, 0.42f, 0.15f, 1});
    c.FillCircle(64, 64, 58, UIArt::GOLD);
    c.FillCircle(64, 64, 50, {0.08f, 0.09f, 0.12f, 1});
    c.FillGlow(64, 64, 48, {0.45f, 0.55f, 0.9f, 0.35f});
    return c.ToSprite("rune_socket");
}

Engine::SpritePtr DrawSlot(Engine::Color rim, const char* name) {
    PixelCanvas c(SIZE, SIZE);
    c.FillRoundedRect(0, 0, SIZE, SIZE, 22, rim, rim);
    c.FillRoundedRect(6, 6, SIZE - 6, SIZE - 6, 18, {0.12f, 0.13f, 0.17f, 1}, {0.08f, 0.09f, 0.12f, 1});
    return c.ToSprite(name);
}

// Half of a hexagon cut by a zigzag crack down its middle.
Engine::SpritePtr DrawHalf(bool left) {
    PixelCanvas c(SIZE, SIZE);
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
    return c.ToSprite(left ? "rune_half_left" : "rune_half_right");
}

} // namespace

Engine::SpritePtr UIRuneArt::RuneSocket() {
    static const Engine::SpritePtr socket = DrawSocket();
    return socket;
}

Engine::SpritePtr UIRuneArt::RuneSlot() {
    static const Engine::SpritePtr slot = DrawSlot({0.45f, 0.55f, 0.9f, 1}, "rune_slot");
    return slot;
}

Engine::SpritePtr UIRuneArt::DefaultSlot() {
    static const Engine::SpritePtr slot = DrawSlot(UIArt::PANEL_BORDER, "rune_default_slot");
    return slot;
}

Engine::SpritePtr UIRuneArt::BrokenRuneHalf(bool left) {
    static const Engine::SpritePtr halves[2] = {DrawHalf(false), DrawHalf(true)};
    return halves[left ? 1 : 0];
}

} // namespace Brannok::UI
