#include "ui/art/PixelCanvas.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace Brannok::UI {
namespace {

using Engine::Color;

constexpr Color RED{1, 0, 0, 1}, BLUE{0, 0, 1, 1};

// Colours blended in whole 8-bit steps: each channel within 1.5 steps of the float blend.
void ExpectNear(Color actual, Color expected, const std::string& what) {
    constexpr float STEP = 1.5f / 255;
    EXPECT_NEAR(actual.r, expected.r, STEP) << what;
    EXPECT_NEAR(actual.g, expected.g, STEP) << what;
    EXPECT_NEAR(actual.b, expected.b, STEP) << what;
    EXPECT_NEAR(actual.a, expected.a, STEP) << what;
}

TEST(PixelCanvasTest, ShapesBlendAsColoursOverAndReplaceWhatIsBelow) {
    const struct {
        std::string name;
        std::function<void(PixelCanvas&)> paint;
        int x, y;
        Color expected;
    } cases[] = {
        {"an opaque fill inside", [](PixelCanvas& c) { c.FillRoundedRect(0, 0, 20, 20, 5, RED, RED); }, 10,
         10, RED},
        {"outside a rounded corner",
         [](PixelCanvas& c) { c.FillRoundedRect(0, 0, 20, 20, 8, RED, RED); },
         0,
         0,
         {0, 0, 0, 0}},
        {"half see-through over opaque",
         [](PixelCanvas& c) {
             c.FillCircle(10, 10, 8, BLUE);
             c.FillCircle(10, 10, 8, {1, 0, 0, 0.5f});
         },
         10,
         10,
         {0.5f, 0, 0.5f, 1}},
        {"half see-through over nothing keeps its colour",
         [](PixelCanvas& c) {
             c.FillCircle(10, 10, 8, {0.2f, 0.6f, 1, 0.5f});
         },
         10,
         10,
         {0.2f, 0.6f, 1, 0.5f}},
        {"a see-through colour replacing cuts a hole",
         [](PixelCanvas& c) {
             c.FillRoundedRect(0, 0, 20, 20, 0, BLUE, BLUE);
             c.FillRoundedRect(5, 5, 15, 15, 0, {1, 1, 1, 0}, {1, 1, 1, 0}, PixelCanvas::Paint::Replace);
         },
         10,
         10,
         {0, 0, 0, 0}},
        {"a vertical gradient halfway down",
         [](PixelCanvas& c) { c.FillRoundedRect(0, 0, 20, 20, 0, RED, BLUE); },
         10,
         10,
         {0.475f, 0, 0.525f, 1}},
        {"a pixel the edge halves",
         [](PixelCanvas& c) { c.FillRoundedRect(0, 0, 20, 20.5f, 0, RED, RED); },
         10,
         20,
         {1, 0, 0, 0.5f}},
        {"a ring's hole", [](PixelCanvas& c) { c.FillRing(10, 10, 5, 9, RED); }, 10, 10, {0, 0, 0, 0}},
        {"a ring's band", [](PixelCanvas& c) { c.FillRing(10, 10, 5, 9, RED); }, 10, 3, RED},
        {"inside a star",
         [](PixelCanvas& c) {
             c.FillPolygon({{10, 1}, {13, 8}, {19, 10}, {13, 12}, {10, 19}, {7, 12}, {1, 10}, {7, 8}}, RED);
         },
         10, 10, RED},
        {"between a star's points",
         [](PixelCanvas& c) {
             c.FillPolygon({{10, 1}, {13, 8}, {19, 10}, {13, 12}, {10, 19}, {7, 12}, {1, 10}, {7, 8}}, RED);
         },
         15,
         4,
         {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        PixelCanvas canvas(20, 21);
        c.paint(canvas);
        ExpectNear(canvas.At(c.x, c.y), c.expected, c.name);
    }
}

} // namespace
} // namespace Brannok::UI
