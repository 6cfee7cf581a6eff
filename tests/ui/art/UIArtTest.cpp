#include "ui/art/UIArt.h"

#include <gtest/gtest.h>

namespace Brannok {
namespace {

std::uint32_t Alpha(std::uint32_t rgba) {
    return rgba & 0xFF;
}

TEST(UIArtTest, ASeeThroughFillInsideARimStaysSeeThrough) {
    const struct {
        Engine::Color fill;
        std::uint32_t centreAlpha;
    } cases[] = {
        {{1, 1, 1, 0}, 0x00},    // the spotlight's frame: nothing inside the rim
        {{0, 0, 0, 0.5f}, 0x80}, // a half-dark inside keeps its own alpha
        {{0.2f, 0.4f, 0.6f, 1}, 0xFF},
    };
    for (const auto& c : cases) {
        const Engine::SpritePtr sprite =
            UI::UIArt::RoundedRect(100, 60, 10, c.fill, c.fill, UI::UIArt::GOLD, 5);
        const std::uint32_t centre = sprite->GetPixel(50, 30);
        EXPECT_NEAR(static_cast<int>(Alpha(centre)), static_cast<int>(c.centreAlpha), 1) << c.fill.a;
        if (c.fill.a > 0) {
            // The inside shows the fill's colour, not the gold rim blended under it.
            const Engine::Color opaque{c.fill.r, c.fill.g, c.fill.b, 1};
            EXPECT_EQ(centre >> 8, opaque.ToRgba8() >> 8) << c.fill.a;
        }
        // The rim itself is solid gold.
        EXPECT_EQ(sprite->GetPixel(2, 30), UI::UIArt::GOLD.ToRgba8()) << c.fill.a;
    }
}

} // namespace
} // namespace Brannok
