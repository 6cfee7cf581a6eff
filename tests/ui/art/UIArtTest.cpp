#include "ui/art/UIArt.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/art/PixelCanvas.h"

namespace Brannok {
namespace {

using Engine::Color;

std::uint32_t Alpha(std::uint32_t rgba) {
    return rgba & 0xFF;
}

// The pixel a sprite shows at (x, y) when drawn at width x its own height: a sliced sprite keeps its
// insets and repeats its middle columns, a plain one is shown as it is.
std::uint32_t ShownAt(const Engine::Sprite& sprite, int width, int x, int y) {
    const Engine::Sprite::Slices& slices = sprite.GetSlices();
    if (!slices.Any() || sprite.Width() == width) {
        return sprite.GetPixel(x, y);
    }
    const int middle = sprite.Width() - slices.left - slices.right;
    if (x < slices.left) {
        return sprite.GetPixel(x, y);
    }
    if (x >= width - slices.right) {
        return sprite.GetPixel(sprite.Width() - (width - x), y);
    }
    return sprite.GetPixel(slices.left + (x - slices.left) % middle, y);
}

TEST(UIArtTest, ASeeThroughFillInsideARimStaysSeeThrough) {
    const struct {
        Color fill;
        std::uint32_t centreAlpha;
    } cases[] = {
        {{1, 1, 1, 0}, 0x00},    // the spotlight's frame: nothing inside the rim
        {{0, 0, 0, 0.5f}, 0x80}, // a half-dark inside keeps its own alpha
        {{0.2f, 0.4f, 0.6f, 1}, 0xFF},
    };
    for (const auto& c : cases) {
        const Engine::SpritePtr sprite =
            UI::UIArt::RoundedRect(100, 60, 10, c.fill, c.fill, UI::UIArt::GOLD, 5);
        const std::uint32_t centre = ShownAt(*sprite, 100, 50, 30);
        EXPECT_NEAR(static_cast<int>(Alpha(centre)), static_cast<int>(c.centreAlpha), 1) << c.fill.a;
        if (c.fill.a > 0) {
            // The inside shows the fill's colour, not the gold rim blended under it.
            const Color opaque{c.fill.r, c.fill.g, c.fill.b, 1};
            EXPECT_EQ(centre >> 8, opaque.ToRgba8() >> 8) << c.fill.a;
        }
        // The rim itself is solid gold.
        EXPECT_EQ(ShownAt(*sprite, 100, 2, 30), UI::UIArt::GOLD.ToRgba8()) << c.fill.a;
    }
}

// A box drawn from a few columns of its own, at its own height, shows every pixel a box painted whole
// shows, and one picture serves every width.
TEST(UIArtTest, ASlicedBoxShowsWhatTheWholeBoxShows) {
    const Color dark{0.10f, 0.11f, 0.15f, 1}, light{0.3f, 0.35f, 0.5f, 1}, rim{0.42f, 0.47f, 0.58f, 1};
    const struct {
        std::string name;
        int width, height, radius;
        Color top, bottom, border;
        int borderWidth;
        bool sliced;
    } cases[] = {
        {"a panel window", 600, 900, 28, light, dark, rim, 4, true},
        {"a plain list row at odd sizes", 603, 97, 16, dark, dark, {}, 0, true},
        {"a pill whose radius the height limits", 301, 64, 40, light, dark, rim, 2, true},
        {"a see-through frame", 250, 180, 18, {1, 1, 1, 0}, {1, 1, 1, 0}, UI::UIArt::GOLD, 4, true},
        {"too narrow to slice", 90, 70, 16, light, dark, {}, 0, false},
    };
    for (const auto& c : cases) {
        const Engine::SpritePtr sprite =
            UI::UIArt::RoundedRect(c.width, c.height, c.radius, c.top, c.bottom, c.border, c.borderWidth);
        EXPECT_EQ(sprite->Height(), c.height) << c.name;
        EXPECT_EQ(sprite->Width() < c.width, c.sliced) << c.name;
        std::vector<std::uint32_t> whole;
        UI::PixelCanvas canvas(c.width, c.height);
        const auto w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        const auto r = static_cast<float>(c.radius), bw = static_cast<float>(c.borderWidth);
        if (c.borderWidth > 0) {
            canvas.FillRoundedRect(0, 0, w, h, r, c.border, c.border);
            canvas.FillRoundedRect(bw, bw, w - bw, h - bw, r - bw, c.top, c.bottom,
                                   UI::PixelCanvas::Paint::Replace);
        } else {
            canvas.FillRoundedRect(0, 0, w, h, r, c.top, c.bottom);
        }
        canvas.CopyTo(whole);
        int differing = 0;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                differing += ShownAt(*sprite, c.width, x, y) != whole[static_cast<size_t>(y * c.width + x)];
            }
        }
        EXPECT_EQ(differing, 0) << c.name;
        if (c.sliced) {
            EXPECT_EQ(UI::UIArt::RoundedRect(c.width + 57, c.height, c.radius, c.top, c.bottom, c.border,
                                             c.borderWidth),
                      sprite)
                << c.name;
        }
    }
}

TEST(UIArtTest, PicturesArePaintedWhenFirstLookedAt) {
    const Engine::SpritePtr sprite = UI::UIArt::ButtonBackground(333, 71, {0.3f, 0.2f, 0.7f, 1});
    EXPECT_FALSE(sprite->IsPainted());
    EXPECT_EQ(Alpha(sprite->GetPixel(sprite->Width() / 2, 35)), 0xFFu);
    EXPECT_TRUE(sprite->IsPainted());
}

} // namespace
} // namespace Brannok
