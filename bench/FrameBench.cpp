/*
 * Builds one fixed tree of image and text nodes on a portrait canvas, then times whole frames of
 * it through a headless device. The images share one sprite made in memory and never change after
 * setup, while a small group of texts gets a new string before each frame. The loop therefore pays
 * for update, drawing and the re-making of those few texts, and the building of the tree stays
 * outside the measurement.
 */
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/engine/Image.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SdlRenderDevice.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Text.h"

namespace {

constexpr int NODES = 500;
constexpr int CHANGING_TEXTS = 10; // counters that change every frame, as on the cave screen

// Paints a checkerboard of 8-pixel squares, so no image file is needed. Pixel (9, 0) gives 1 + 0,
// an odd sum and the lighter colour; pixel (9, 9) gives 1 + 1 and the darker one.
std::shared_ptr<Engine::Sprite> MakeSprite() {
    auto sprite = std::make_shared<Engine::Sprite>(64, 64, "tile");
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            sprite->SetPixel(x, y, ((x / 8 + y / 8) % 2) ? 0x8A6F4DFFu : 0x5C4733FFu);
        }
    }
    return sprite;
}

} // namespace

// One frame of a 500-node tree (half sprites, half texts, on a grid over the canvas): update and
// software render at 720 x 1280 into the headless surface.
static void BM_FrameOf500Nodes(benchmark::State& state) {
    Engine::Runtime runtime(true);
    auto device = Engine::SdlRenderDevice::CreateHeadless();
    runtime.SetRenderDevice(device.get());
    auto& canvas = runtime.Root().Add<Engine::Node>("Canvas");
    canvas.Size = {720, 1280};
    const auto sprite = MakeSprite();
    std::vector<Engine::Text*> counters;
    for (int i = 0; i < NODES; ++i) {
        // Twenty columns by twenty-five rows: node 0 sits at (-330, 600) and node 499, in column
        // 19 of row 24, at (316, -552).
        const Engine::Vec2 at{-330.0f + static_cast<float>(i % 20) * 34.0f,
                              600.0f - static_cast<float>(i / 20) * 48.0f};
        if (i % 2 == 0) {
            auto& image = canvas.Add<Engine::Image>("Image" + std::to_string(i));
            image.SetSprite(sprite);
            image.AnchoredPosition = at;
            image.Size = {32, 32};
            image.Rotation = static_cast<float>(i % 7) * 5.0f;
        } else {
            auto& text = canvas.Add<Engine::Text>("Text" + std::to_string(i));
            text.SetText("x" + std::to_string(i));
            text.SetFontSize(18);
            text.AnchoredPosition = at;
            text.Size = {60, 24};
            // Picks the first ten texts, nodes 1, 3, 5 up to 19, which all lie in the top row.
            if (static_cast<int>(counters.size()) < CHANGING_TEXTS) {
                counters.push_back(&text);
            }
        }
    }
    runtime.AdvanceFrames(2); // warm the texture caches
    long frame = 0;
    for (auto _ : state) {
        ++frame;
        // The frame number differs each time, so no counter is ever given the string it already
        // shows.
        for (Engine::Text* counter : counters) {
            counter->SetText(std::to_string(frame));
        }
        runtime.Frame(Engine::Runtime::MANUAL_FRAME);
    }
}
BENCHMARK(BM_FrameOf500Nodes)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
