#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Image.h"
#include "platform/engine/NullRenderDevice.h"

namespace Engine {
namespace {

// A 20 x 10 sprite whose corners are 4 pixels wide and 3 high and whose middle (12 columns) tiles.
constexpr int SPRITE_W = 20, SPRITE_H = 10, LEFT = 4, TOP = 3, MIDDLE = 12;

SpritePtr SlicedSprite() {
    auto sprite = std::make_shared<Sprite>(SPRITE_W, SPRITE_H, "sliced");
    sprite->SetSlices({LEFT, TOP, LEFT, TOP, true});
    return sprite;
}

// The sprite column a nine-slice draw of `width` shows at unit column x: corners at their own size, the
// middle repeated.
int ExpectedColumn(int x, int width) {
    if (x < LEFT) {
        return x;
    }
    if (x >= width - LEFT) {
        return SPRITE_W - (width - x);
    }
    return LEFT + (x - LEFT) % MIDDLE;
}

// The sprite row shown at unit row y (from the top) of a draw `height` units high: the middle stretched.
int ExpectedRow(int y, int height) {
    if (y < TOP) {
        return y;
    }
    if (y >= height - TOP) {
        return SPRITE_H - (height - y);
    }
    // Sampled at the unit's centre.
    return TOP + (2 * (y - TOP) + 1) * (SPRITE_H - 2 * TOP) / (2 * (height - 2 * TOP));
}

struct SliceCase {
    std::string name;
    Vec2 size;
    Vec2 position;
    float fill;        // horizontal, from the left
    int width, height; // whole units drawn
    int shownWidth;    // columns inside the fill
    bool checkSource;  // the image is at least as big as its insets
};

class ImageSliceTest : public ::testing::TestWithParam<SliceCase> {};

// Every unit of the drawn area is covered by exactly one piece, pieces lie on whole units, and each unit
// shows the sprite pixel a nine-slice draw puts there.
TEST_P(ImageSliceTest, PiecesCoverTheImageOnceAndShowTheRightPixels) {
    const SliceCase& c = GetParam();
    Image image("Box");
    image.Size = c.size;
    image.AnchoredPosition = c.position;
    image.SetSprite(SlicedSprite());
    image.SetFillAmount(c.fill);
    NullRenderDevice device;
    device.BeginFrame({});
    image.Draw(device);
    const Rect whole = image.WorldRect();
    const float left = std::floor(whole.x), top = std::ceil(whole.y + whole.height);
    std::vector<int> covered(static_cast<size_t>(c.width * c.height), 0);
    for (const NullRenderDevice::Call& call : device.Calls()) {
        ASSERT_EQ(call.kind, NullRenderDevice::CallKind::Sprite);
        const Rect& r = call.rect;
        for (float edge : {r.x, r.y, r.width, r.height}) {
            ASSERT_EQ(edge, std::round(edge)) << c.name << ": a piece off whole units";
        }
        for (int y = 0; y < static_cast<int>(r.height); ++y) {
            for (int x = 0; x < static_cast<int>(r.width); ++x) {
                const int column = static_cast<int>(r.x - left) + x;
                const int row = static_cast<int>(top - (r.y + r.height)) + y;
                ASSERT_TRUE(column >= 0 && column < c.width && row >= 0 && row < c.height) << c.name;
                ++covered[static_cast<size_t>(row * c.width + column)];
                if (c.checkSource) {
                    const auto sourceX =
                        static_cast<int>(call.uv.x * SPRITE_W +
                                         (static_cast<float>(x) + 0.5f) * call.uv.width * SPRITE_W / r.width);
                    const auto sourceY =
                        static_cast<int>(call.uv.y * SPRITE_H + (static_cast<float>(y) + 0.5f) *
                                                                    call.uv.height * SPRITE_H / r.height);
                    EXPECT_EQ(sourceX, ExpectedColumn(column, c.width)) << c.name << " column " << column;
                    EXPECT_EQ(sourceY, ExpectedRow(row, c.height)) << c.name << " row " << row;
                }
            }
        }
    }
    for (int row = 0; row < c.height; ++row) {
        for (int column = 0; column < c.width; ++column) {
            EXPECT_EQ(covered[static_cast<size_t>(row * c.width + column)], column < c.shownWidth ? 1 : 0)
                << c.name << " at " << column << "," << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImageSliceTest,
    ::testing::Values(SliceCase{"own size", {20, 10}, {0, 0}, 1, 20, 10, 20, true},
                      SliceCase{"wider: the middle repeats", {50, 10}, {0, 0}, 1, 50, 10, 50, true},
                      SliceCase{"taller: the middle rows stretch", {50, 30}, {0, 0}, 1, 50, 30, 50, true},
                      SliceCase{"half filled", {50, 30}, {0, 0}, 0.5f, 50, 30, 25, true},
                      SliceCase{"off whole units", {41, 17}, {0.25f, 0.4f}, 1, 41, 17, 41, true},
                      SliceCase{"smaller than its insets", {6, 4}, {0, 0}, 1, 6, 4, 6, false}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

TEST(ImageSlice, ASpriteWithoutInsetsIsDrawnInOneCopy) {
    Image image("Plain");
    image.Size = {50, 30};
    image.SetSprite(std::make_shared<Sprite>(SPRITE_W, SPRITE_H));
    NullRenderDevice device;
    device.BeginFrame({});
    image.Draw(device);
    ASSERT_EQ(device.DrawCallCount(), 1);
    EXPECT_EQ(device.Calls()[0].rect, (Rect{-25, -15, 50, 30}));
}

} // namespace
} // namespace Engine
