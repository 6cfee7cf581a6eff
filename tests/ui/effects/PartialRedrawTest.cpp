// The software canvas draws again only what a frame changes. Over a stretch of play with every kind of
// feedback (taps, critical hits, both rune effects, dynamite blasts, flying cubes and gems, counters
// changing), every frame drawn that way must equal the same frame drawn whole on a fresh canvas, pixel for
// pixel.
#include <memory>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/PickaxeRuneState.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SdlRenderDevice.h"
#include "ui/cave/UIBlockTapArea.h"
#include "ui/effects/CaveFeelScene.h"

namespace Brannok {
namespace {

using Engine::SdlRenderDevice;

// The first pixel where the two canvases differ, as "x,y: a vs b", or empty when they are equal.
std::string FirstDifference(const SdlRenderDevice& a, const SdlRenderDevice& b) {
    for (int y = 0; y < SdlRenderDevice::CANVAS_HEIGHT; ++y) {
        for (int x = 0; x < SdlRenderDevice::CANVAS_WIDTH; ++x) {
            if (a.CanvasPixel(x, y) != b.CanvasPixel(x, y)) {
                return std::to_string(x) + "," + std::to_string(y) + ": " +
                       std::to_string(a.CanvasPixel(x, y)) + " vs " + std::to_string(b.CanvasPixel(x, y));
            }
        }
    }
    return {};
}

TEST(PartialRedraw, EveryFrameEqualsTheWholeFrameDrawnAfresh) {
    Testing::CaveFeelScene scene;
    PlayerState& player = scene.manager().GameState().PlayerState;
    player.PickaxeState->Runes[0] = PickaxeRuneState{"IF003", 10};
    player.PickaxeState->Runes[1] = PickaxeRuneState{"IF004", 10};
    Engine::Runtime& runtime = scene.harness.game.runtime;
    const auto whole = SdlRenderDevice::CreateHeadless();
    const Engine::Vec2 block = scene.screen->BlockImage().WorldPivot();
    int partial = 0;
    for (int frame = 0; frame < 360; ++frame) {
        if (frame % 6 == 0) {
            runtime.GetInput().PointerDown(0, block);
        } else if (frame % 6 == 1) {
            runtime.GetInput().PointerUp(0, block);
        }
        if (frame % 150 == 75) {
            scene.manager().UseItem(scene.manager().AddItem("I002", 1, "")); // a dynamite
        }
        runtime.Frame(Engine::Runtime::MANUAL_FRAME);
        const long drawn = scene.device->LastFrameDrawnPixels();
        partial += drawn < static_cast<long>(SdlRenderDevice::CANVAS_WIDTH) * SdlRenderDevice::CANVAS_HEIGHT;
        runtime.SetRenderDevice(whole.get());
        whole->RedrawWhole();
        runtime.Render();
        runtime.SetRenderDevice(scene.device.get());
        const std::string difference = FirstDifference(*scene.device, *whole);
        ASSERT_TRUE(difference.empty()) << "frame " << frame << " differs at " << difference;
    }
    // Many frames drew only a part of the canvas, so the comparison is about partial frames.
    EXPECT_GT(partial, 100);
}

} // namespace
} // namespace Brannok
