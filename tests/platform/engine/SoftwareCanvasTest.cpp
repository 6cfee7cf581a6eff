/*
 * Checks that software drawing gives the same pixels whether a picture is drawn whole or cut into
 * clipped pieces, and which pixels a fractional rectangle covers. A draw is passed as a function
 * taking a target and a clip, run once over the whole target and then strip by strip on a second
 * one, and the two buffers are compared. Stretched blits, see-through fills and turned sprites all
 * go through this same comparison.
 */
#include "platform/engine/SoftwareCanvas.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Sprite.h"
#include "platform/engine/TurnedSpriteBlit.h"

namespace Engine {
namespace {

constexpr int W = 160, H = 120;

// A target of W x H pixels, filled with a grey.
struct Target {
    // Must stay declared before canvas, which is initialised with this buffer's address. The grey
    // background lets see-through draws show, and a pixel blended twice differs from one blended
    // once.
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(W * H, 0x404040u);
    SoftwareCanvas canvas{pixels.data(), W, H, W};
};

// A picture with a different colour in every pixel and a see-through column, so a pixel taken from the
// wrong place shows.
Sprite Picture() {
    Sprite sprite(13, 9, "picture");
    for (int y = 0; y < sprite.Height(); ++y) {
        for (int x = 0; x < sprite.Width(); ++x) {
            // Column 5 is half-transparent, so blending is exercised along with copying.
            const std::uint32_t alpha = x == 5 ? 0x80u : 0xFFu;
            // Packed as red, green, blue, alpha from the top byte down. The factors keep each
            // channel within a byte: 12 * 19 = 228, 8 * 27 = 216 and 20 * 11 = 220.
            sprite.SetPixel(x, y,
                            (static_cast<std::uint32_t>(x * 19) << 24) |
                                (static_cast<std::uint32_t>(y * 27) << 16) |
                                (static_cast<std::uint32_t>((x + y) * 11) << 8) | alpha);
        }
    }
    return sprite;
}

// The first pixel where the targets differ, as "x,y", or empty.
std::string FirstDifference(const Target& a, const Target& b) {
    for (int i = 0; i < W * H; ++i) {
        // The top byte is masked off, so only the colour channels count.
        if ((a.pixels[i] & 0xFFFFFFu) != (b.pixels[i] & 0xFFFFFFu)) {
            return std::to_string(i % W) + "," + std::to_string(i / W);
        }
    }
    return {};
}

// Draws once unclipped, then again in strips of odd widths and heights, each strip on its own clip: the
// strips together must give the same pixels.
void ExpectStripsEqualWhole(const std::function<void(Target&, const PixelBox&)>& draw,
                            const std::string& what) {
    Target whole;
    draw(whole, whole.canvas.Whole());
    // A step of 7 gives strips 7 wide and 9 high. Their last column runs from 154 to 161, past the
    // width of 160, so a draw must also cope with clips that reach beyond the target.
    for (const int step : {1, 7, 13}) {
        Target strips;
        // The strips advance by exactly their own size, so each pixel belongs to one strip only.
        // Overlapping strips would blend see-through pixels twice and report a false difference.
        for (int y = 0; y < H; y += step + 2) {
            for (int x = 0; x < W; x += step) {
                draw(strips, {x, y, x + step, y + step + 2});
            }
        }
        EXPECT_EQ(FirstDifference(whole, strips), "") << what << " in strips of " << step;
    }
}

TEST(SoftwareCanvas, ADrawCutIntoClippedPartsGivesTheSamePixels) {
    const Sprite picture = Picture();
    std::vector<std::uint32_t> argb;
    for (std::uint32_t p : picture.Pixels()) {
        // Moves alpha from the lowest byte to the highest: 0x11223380 becomes 0x80112233.
        argb.push_back((p >> 8) | (p << 24));
    }
    const SoftwareCanvas::Texels texels{argb.data(), picture.Width(), picture.Height(), false};
    struct Case {
        const char* what;
        float x, y, w, h;
        SoftwareCanvas::Rgba tint;
    };
    // Fractional positions and sizes make source steps that do not line up with pixels. Sampling
    // that started anew at each clip's edge, instead of at the rectangle's, would shift between
    // strips here.
    const Case stretches[] = {
        {"at its own size", 10, 10, 13, 9, {}},
        {"stretched by odd amounts", 3.3f, 5.7f, 97.1f, 61.9f, {}},
        {"squeezed and tinted", -4.5f, 20.25f, 7.3f, 5.2f, {200, 100, 50, 180}},
        {"off the edges", -30, -20, 220, 170, {}},
    };
    for (const Case& c : stretches) {
        ExpectStripsEqualWhole(
            [&](Target& t, const PixelBox& clip) {
                t.canvas.Blit(clip, texels, {1, 1, 11, 7}, c.x, c.y, c.w, c.h, c.tint);
            },
            c.what);
    }
    ExpectStripsEqualWhole(
        [&](Target& t, const PixelBox& clip) {
            t.canvas.Fill(clip, 2.6f, 3.4f, 101, 77, {9, 200, 40, 99});
        },
        "a see-through fill");
    for (const bool smooth : {false, true}) {
        for (const float degrees : {17.0f, 90.0f, 203.5f}) {
            ExpectStripsEqualWhole(
                [&](Target& t, const PixelBox& clip) {
                    TurnedSpriteBlit::Draw draw;
                    draw.sourceWidth = picture.Width(), draw.sourceHeight = picture.Height();
                    draw.x = 30.3f, draw.y = 20.7f, draw.width = 83, draw.height = 51;
                    draw.pivotX = 71.1f, draw.pivotY = 45.9f, draw.degrees = degrees, draw.smooth = smooth;
                    draw.a = 230;
                    // Writes to the pixel buffer directly and not through the canvas, with the
                    // strip passed as the target's bounds. The result lands in the same buffer, so
                    // the same comparison applies.
                    TurnedSpriteBlit::Target target{t.pixels.data(), W, clip.x0, clip.y0, clip.x1, clip.y1};
                    TurnedSpriteBlit::Blend(picture, draw, target);
                },
                std::string("turned ") + std::to_string(degrees) + (smooth ? " smooth" : ""));
        }
    }
}

TEST(SoftwareCanvas, CoversThePixelsWhoseCentresLieInside) {
    Target t;
    EXPECT_EQ(t.canvas.Covered(10, 20, 5, 3), (PixelBox{10, 20, 15, 23}));
    // Across, 10.4 to 15.4 holds the centres 10.5 to 14.5, so pixels 10 to 14. Down, 20.6 to 23.6
    // leaves out the centre 20.5 and holds 21.5 to 23.5, so rows 21 to 23. The box's end is
    // exclusive.
    EXPECT_EQ(t.canvas.Covered(10.4f, 20.6f, 5, 3), (PixelBox{10, 21, 15, 24}));
    EXPECT_EQ(t.canvas.Covered(-5, -5, 10, 10), (PixelBox{0, 0, 5, 5})); // cut at the target's edge
    EXPECT_TRUE(t.canvas.Covered(10.6f, 0, 0.3f, 5).Empty());            // no centre inside
}

} // namespace
} // namespace Engine
