/*
 * Paints small shapes and compares one pixel of each with the colour expected there. Each row of
 * the table pairs a paint function with a pixel, and the loop gives every row a new canvas, so no
 * case sees what another has painted.
 */
#include "ui/art/PixelCanvas.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Brannok::UI {
namespace {

using Engine::Color;

constexpr Color RED{1, 0, 0, 1}, BLUE{0, 0, 1, 1}, CLEAR{0, 0, 0, 0};
// A four-pointed star around (10, 10).
const std::vector<PixelCanvas::Point> STAR = {{10, 1},  {13, 8}, {19, 10}, {13, 12},
                                              {10, 19}, {7, 12}, {1, 10},  {7, 8}};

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
        int x, y; // the pixel looked at
        // Pixels are judged at their centre: row 10 of the 20-high gradient lies at 10.5 / 20 =
        // 0.525, which gives 0.475 red and 0.525 blue.
        Color expected;
        std::function<void(PixelCanvas&)> paint;
    } cases[] = {
        {"an opaque fill inside", 10, 10, RED,
         [](PixelCanvas& c) { c.FillRoundedRect(0, 0, 20, 20, 5, RED, RED); }},
        {"outside a rounded corner", 0, 0, CLEAR,
         [](PixelCanvas& c) { c.FillRoundedRect(0, 0, 20, 20, 8, RED, RED); }},
        {"half see-through over opaque", 10, 10, Color{0.5f, 0, 0.5f, 1},
         [](PixelCanvas& c) {
             // Half of the red and half of the blue below give (0.5, 0, 0.5), and the alpha stays
             // 1 because the circle below is opaque.
             c.FillCircle(10, 10, 8, BLUE);
             c.FillCircle(10, 10, 8, {1, 0, 0, 0.5f});
         }},
        {"half see-through over nothing keeps its colour", 10, 10, Color{0.2f, 0.6f, 1, 0.5f},
         [](PixelCanvas& c) {
             // With nothing below, only the alpha is halved; mixing with the empty pixel's black
             // would darken the colour to (0.1, 0.3, 0.5).
             c.FillCircle(10, 10, 8, {0.2f, 0.6f, 1, 0.5f});
         }},
        {"a see-through colour replacing cuts a hole", 10, 10, CLEAR,
         [](PixelCanvas& c) {
             c.FillRoundedRect(0, 0, 20, 20, 0, BLUE, BLUE);
             // Blended in the usual way, a colour with alpha 0 would leave the blue as it is;
             // Replace writes the alpha itself.
             c.FillRoundedRect(5, 5, 15, 15, 0, {1, 1, 1, 0}, {1, 1, 1, 0}, PixelCanvas::Paint::Replace);
         }},
        {"a vertical gradient halfway down", 10, 10, Color{0.475f, 0, 0.525f, 1},
         [](PixelCanvas& c) { c.FillRoundedRect(0, 0, 20, 20, 0, RED, BLUE); }},
        {"a pixel the edge halves", 10, 20, Color{1, 0, 0, 0.5f},
         [](PixelCanvas& c) { c.FillRoundedRect(0, 0, 20, 20.5f, 0, RED, RED); }},
        {"a ring's hole", 10, 10, CLEAR, [](PixelCanvas& c) { c.FillRing(10, 10, 5, 9, RED); }},
        {"a ring's band", 10, 3, RED, [](PixelCanvas& c) { c.FillRing(10, 10, 5, 9, RED); }},
        {"inside a star", 10, 10, RED, [](PixelCanvas& c) { c.FillPolygon(STAR, RED); }},
        {"between a star's points", 15, 4, CLEAR, [](PixelCanvas& c) { c.FillPolygon(STAR, RED); }},
    };
    for (const auto& c : cases) {
        // The extra row, number 20, is for the shape that ends at 20.5: it covers half of that
        // row, so the alpha there is 0.5.
        PixelCanvas canvas(20, 21);
        c.paint(canvas);
        ExpectNear(canvas.At(c.x, c.y), c.expected, c.name);
    }
}

} // namespace
} // namespace Brannok::UI
