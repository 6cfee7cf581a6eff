/*
 * Draws the upgrade pictures from simple shapes in code. Each public getter keeps its sprite in a
 * function-local static, so the picture is requested on the first call and later calls share it.
 * The drawing functions use fixed pixel coordinates, which must fit the canvas size their getter
 * passes.
 */
#include "ui/upgrades/UIUpgradeArt.h"

#include <cmath>
#include <numbers>

#include "ui/art/PixelCanvas.h"
#include "ui/art/UIArt.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Color SKIN{0.98f, 0.84f, 0.66f, 1};
constexpr Engine::Color SKIN_SHADE{0.80f, 0.60f, 0.44f, 1};
constexpr Engine::Color STROKE{0.55f, 0.85f, 1.0f, 1};

void DrawAutoClickIcon(PixelCanvas& canvas) {
    // Finger, palm and folded fingers.
    canvas.FillCapsule({62, 26}, {62, 70}, 20, SKIN_SHADE);
    // The same line drawn narrower on top leaves the darker shade visible as an outline, so the
    // order matters.
    canvas.FillCapsule({62, 26}, {62, 70}, 15, SKIN);
    canvas.FillRoundedRect(46, 62, 98, 112, 16, SKIN, SKIN_SHADE);
    for (float x : {74.0f, 86.0f}) {
        canvas.FillCapsule({x, 62}, {x, 80}, 12, SKIN_SHADE);
    }
    // Motion strokes around the fingertip.
    canvas.FillCapsule({30, 18}, {40, 28}, 6, STROKE);
    canvas.FillCapsule({24, 40}, {38, 42}, 6, STROKE);
    canvas.FillCapsule({94, 18}, {84, 28}, 6, STROKE);
}

void DrawPickaxeSlot(PixelCanvas& canvas) {
    canvas.FillGlow(128, 128, 128, {0.98f, 0.78f, 0.25f, 0.45f});
    canvas.FillRing(128, 128, 96, 106, UIArt::GOLD);
    for (int i = 0; i < 8; ++i) {
        // Eight dots sit 45 degrees apart, just outside the ring: i = 2 gives a quarter turn and a
        // centre at (128, 240).
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
        canvas.FillCircle(128 + 112 * std::cos(angle), 128 + 112 * std::sin(angle), 7, UIArt::TEXT_LIGHT);
    }
}

void DrawSpark(PixelCanvas& canvas) {
    // The glow goes first so that the bright core stays on top of it.
    canvas.FillGlow(12, 12, 12, UIArt::GOLD);
    canvas.FillCircle(12, 12, 4, UIArt::TEXT_LIGHT);
}

} // namespace

Engine::SpritePtr UIUpgradeArt::AutoClickIcon() {
    static const Engine::SpritePtr icon =
        PixelCanvas::Deferred(128, 128, "upgrade_auto_click", DrawAutoClickIcon);
    return icon;
}

Engine::SpritePtr UIUpgradeArt::PickaxeSlot() {
    static const Engine::SpritePtr slot =
        PixelCanvas::Deferred(256, 256, "upgrade_pickaxe_slot", DrawPickaxeSlot);
    return slot;
}

Engine::SpritePtr UIUpgradeArt::Spark() {
    static const Engine::SpritePtr spark = PixelCanvas::Deferred(24, 24, "upgrade_spark", DrawSpark);
    return spark;
}

} // namespace Brannok::UI
